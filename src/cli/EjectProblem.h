#pragma once

#include <string>

#include "lang/LanguageTable.h"
#include "platform/Eject.h"

namespace cli {

// Why a stick was not ejected, as a sentence in the user's language that names what the system
// found (the device, where it was written, where the target leads now) or what it said.
std::string EjectProblemText(const platform::EjectOutcome& outcome, lang::LanguageId language);

}  // namespace cli
