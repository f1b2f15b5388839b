// The copy run without its read-back, to measure what the read-back costs: this program's own
// VerifyCopiedFile, which reads nothing, takes the place of the update writer's at link time.
// Usage: unread_run <application folder> <drive folder>

#include <string>

#include "CopyRun.h"
#include "update/VerifyCopiedFile.h"

bool update::VerifyCopiedFile(const platform::File&, const update::CopiedSource&,
                              const update::OnBlockRead&) {
    return true;
}

int main(int argc, char** argv) {
    return argc == 3 ? CopyRun(argv[1], argv[2]) : 2;
}
