/*
 * Feeds a child process's output through a report reader to the caller's event callback, and turns
 * a failed start or an untold end into events of the same kind, ahead of the closing call.
 */
#include "cli/CopyChild.h"

#include "lang/TerminalTexts.h"

namespace cli {

namespace protocol = update::copyprotocol;

CopyChild::CopyChild(platform::EventLoop& loop, const std::vector<std::string>& argv,
                     lang::LanguageId language, OnEvent onEvent, std::function<void()> onEnd)
    : language_(language),
      onEvent_(std::move(onEvent)),
      onEnd_(std::move(onEnd)),
      reader_([this](const protocol::Event& event) {
          toldEnd_ = toldEnd_ || event.kind == protocol::Event::Kind::End;
          onEvent_(event);
      }),
      process_(
          loop, argv, [this](const char* data, std::size_t size) { reader_.Feed(data, size); },
          [this](const platform::ProcessEnd& end) { Ended(end); }) {}

// This can run while process_, the last member, is still being constructed, so everything used
// here has to be declared ahead of it.
void CopyChild::Ended(const platform::ProcessEnd& end) {
    using Kind = protocol::Event::Kind;
    if (!end.started) {
        onEvent_({Kind::Failed, protocol::kReasonNotStarted});
        onEvent_({Kind::Detail, lang::TerminalText(lang::TTX_SYSTEM_SAYS, language_, {end.how})});
    } else if (!toldEnd_ && !end.how.empty()) {
        onEvent_({Kind::Detail, lang::TerminalText(lang::TTX_PROCESS_ENDED, language_, {end.how})});
    }
    onEnd_();
}

}  // namespace cli
