/*
 * Declares the starter that launches a command line as a separate, detached program.
 */
#pragma once
#include "platform/services.h"

namespace velmora::qt {

class QtProgramStarter final : public platform::ProgramStarter {
 public:
  bool startProgram(const std::string& commandLine) override;
};

}  // namespace velmora::qt
