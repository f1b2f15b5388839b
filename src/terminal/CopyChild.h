#pragma once

#include <glib.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/terminal/Protocol.h"

namespace terminal {

// One quintrel-copy process, started with `argv`, whose report lines are read from its standard
// output in the default GLib main context. `onEvent` gets each report; `onEnd` is called once,
// after the process has ended and everything it wrote has been read.
class CopyChild {
public:
    using OnEvent = std::function<void(const platform::copyprotocol::Event&)>;
    CopyChild(const std::vector<std::string>& argv, OnEvent onEvent, std::function<void()> onEnd);
    ~CopyChild();
    CopyChild(const CopyChild&) = delete;
    CopyChild& operator=(const CopyChild&) = delete;

    // False when the process could not be started; onEnd has then been called already.
    bool Started() const { return pid_ > 0; }
    bool Running() const { return !ended_; }
    // Asks the process to stop after the block it is writing (SIGINT).
    void Interrupt();

private:
    static gboolean OnReadable(gint fd, GIOCondition condition, gpointer self);
    static void OnExited(GPid pid, gint status, gpointer self);
    // Reads what waits; false at the end of the output.
    bool ReadAvailable();
    void CloseOutput();
    void EndIfDone();

    OnEvent onEvent_;
    std::function<void()> onEnd_;
    GPid pid_ = 0;
    int output_ = -1;
    guint readSource_ = 0;
    guint exitSource_ = 0;
    bool exited_ = false;
    bool ended_ = false;
    std::string pending_;
};

}  // namespace terminal
