#include "update/ChangedFiles.h"

#include "update/StickName.h"

namespace update {

ChangedFiles::ChangedFiles(const std::string& root) : root_(root) {
    watch_.Add(root);
}

void ChangedFiles::AddFoldersOf(const std::string* names, int count) {
    std::set<std::string> folders;
    for (int i = 0; i < count; ++i) {
        const std::size_t end = names[i].find_last_of("\\/");
        if (end == std::string::npos || end == 0) continue;
        const std::string folder = names[i].substr(0, end);
        if (folders.insert(StickNameKey(folder)).second) watch_.Add(root_ + folder);
    }
}

void ChangedFiles::TakeChanges() {
    const platform::FolderWatch::Changes changes = watch_.Take();
    everything_ = everything_ || changes.all;
    for (const std::string& path : changes.paths) {
        if (!path.starts_with(root_)) continue;
        const std::string key = StickNameKey(path.substr(root_.size()));
        if (watched_.contains(key)) changed_.insert(key);
    }
}

void ChangedFiles::Mine(const std::string& name) {
    TakeChanges();
    const std::string key = StickNameKey(name);
    watched_.erase(key);
    changed_.erase(key);
}

void ChangedFiles::Watch(const std::string& name) {
    TakeChanges();
    watched_.insert(StickNameKey(name));
}

bool ChangedFiles::Changed(const std::string& name) {
    TakeChanges();
    return everything_ || changed_.contains(StickNameKey(name));
}

}  // namespace update
