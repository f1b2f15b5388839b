#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/FuseProcess.h"

// A folder mirrored onto another through flipfs for one test: a medium that stores what it is
// given but reads back files named `flipName` with the byte at `at` changed (one bit flipped), and
// turns a file named `fifoName` (when given) into a FIFO once it is closed. Other files, and all
// writes, pass through unchanged. Needs root, /dev/fuse and flipfs, which is
// built only where libfuse3 is; Reason() says which is missing.
class FlipMount {
public:
    FlipMount(const std::filesystem::path& source, const std::filesystem::path& folder,
              const std::string& flipName, std::uint64_t at = 0, const std::string& fifoName = {}) {
#ifdef QUINTREL_FLIPFS
        reason_ = FuseUnavailableReason();
        if (!reason_.empty()) return;
        std::filesystem::create_directories(source);
        std::filesystem::create_directories(folder);
        std::vector<std::string> command = {
            QUINTREL_FLIPFS, source, folder, "--flip", flipName, "--at", std::to_string(at), "-f"};
        if (!fifoName.empty()) command.insert(command.end(), {"--fifo-after-close", fifoName});
        if (!server_.Start(command, folder)) {
            reason_ = server_.Error();
        }
#else
        (void)source, (void)folder, (void)flipName, (void)at, (void)fifoName;
        reason_ = "flipfs is not built (libfuse3 was not found)";
#endif
    }
    FlipMount(const FlipMount&) = delete;
    FlipMount& operator=(const FlipMount&) = delete;

    bool Mounted() const {
        return server_.Running();
    }
    const std::string& Reason() const {
        return reason_;
    }
    // Unmounts and waits for flipfs to end; false when the mount was busy and had to be pulled.
    bool Unmount() {
        return server_.Unmount();
    }
    // The medium is gone at once: the mount is detached, flipfs killed.
    void Pull() {
        server_.Pull();
    }

private:
    std::string reason_;
    FuseProcess server_;
};
