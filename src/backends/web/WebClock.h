#pragma once
#include "backends/web/BrowserCalls.h"
#include "platform/Clock.h"

// The page's clock. A sleep hands the browser its turn until it is over.
class WebClock : public Clock {
 public:
  std::uint32_t TickCount() override { return std::uint32_t(std::uint64_t(browser::Now() - start_)); }
  void Sleep(std::uint32_t milliseconds) override { browser::WaitMilliseconds(milliseconds); }

 private:
  double start_ = browser::Now();
};
