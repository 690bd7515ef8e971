/*
 * Feeds a script to the program as window events and moves the virtual clock on whenever the
 * program waits. PollEvent expands the script events that are due into a queue and hands them out
 * one at a time; EndPass raises the pass number that makes later ones due. Clicks follow the
 * loading step until the game window exists, and the other events follow the pass after that.
 */
#include "backends/headless/HeadlessUi.h"

#include <algorithm>
#include <ostream>

#include "components/Dialog.h"
#include "replay/ScriptExpansion.h"

HeadlessUi::HeadlessUi(VirtualClock& clock, ScriptedInput& input, std::vector<ScriptEvent> script,
                       std::ostream& messages)
    : clock_(clock), input_(input), messages_(messages) {
  // The script is kept where it is, as long recordings are: the few clicks
  // move out, and a script already in order (every recording) is not sorted.
  auto loading = [](const ScriptEvent& event) { return event.kind == ScriptEvent::Kind::Click; };
  for (ScriptEvent& event : script)
    if (loading(event)) loadingScript_.push_back(std::move(event));
  // This still tests the kind of events already moved from, so a move must leave the kind intact.
  std::erase_if(script, loading);
  gameScript_ = std::move(script);
  auto byPass = [](const ScriptEvent& a, const ScriptEvent& b) { return a.pass < b.pass; };
  // A stable sort keeps events of the same pass in script order.
  for (std::vector<ScriptEvent>* events : {&loadingScript_, &gameScript_})
    if (!std::is_sorted(events->begin(), events->end(), byPass)) std::stable_sort(events->begin(), events->end(), byPass);
}

void HeadlessUi::ShowLoadingWindow(const Surface8&, const PaletteTable&) { loadingVisible_ = true; }

void HeadlessUi::ShowMessage(std::string_view caption, std::string_view text) {
  messages_ << caption << ": " << text << '\n';
}

void HeadlessUi::ShowDialog(Dialog& dialog) {
  if (events_) events_->Add("dialog:" + dialog.Caption);
  if (EndDialogAsScripted(dialog, input_, pass_, recording_)) return;
  while (dialog.Visible()) {
    std::optional<UiEvent> event = PollEvent();
    if (!event) {
      // With a pass limit set the dialog stays open instead, until EndPass queues the Quit that
      // closes it.
      if (ScriptOver() && !passLimit_) {
        dialog.Cancel();
        break;
      }
      // No frames run behind a modal dialog, but the passes go on.
      clock_.AdvanceOneRefresh();
      EndPass(false);
      continue;
    }
    if (event->type == UiEvent::Type::KeyDown) {
      dialog.KeyDown(event->key, event->shift);
    } else if (event->type == UiEvent::Type::Quit) {
      dialog.Close();
      // Quit goes back to the front so that the caller's own loop receives it next.
      pending_.push_front(*event);
    }
  }
}

bool HeadlessUi::OpenUrl(const std::string& url) {
  if (events_) events_->Add("open:" + url);
  return true;
}

std::optional<UiEvent> HeadlessUi::PollEvent() {
  if (gameWindow_) {
    while (nextGame_ < gameScript_.size() && gameScript_[nextGame_].pass <= pass_) ExpandScriptEvent(gameScript_[nextGame_++], input_, pending_);
  } else {
    while (nextLoading_ < loadingScript_.size() && loadingScript_[nextLoading_].pass <= loadingStep_)
      ExpandScriptEvent(loadingScript_[nextLoading_++], input_, pending_);
  }
  if (pending_.empty()) return std::nullopt;
  UiEvent event = std::move(pending_.front());
  pending_.pop_front();
  return event;
}

// Moves virtual time on instead of sleeping: by one refresh in the game, or straight to the
// loading timer's deadline, which counts as a step.
void HeadlessUi::Idle(std::optional<std::uint32_t> deadline) {
  if (gameWindow_) {
    clock_.AdvanceOneRefresh();
  } else if (deadline) {
    clock_.AdvanceTo(*deadline);
    ++loadingStep_;
  } else {
    // Nothing will ever happen: no timer, no window, no script left.
    Queue(UiEvent{});
  }
}

void HeadlessUi::EndPass(bool) {
  if (!gameWindow_) return;
  if (passEnd_) passEnd_(pass_);
  ++pass_;
  // With a limit of 3, passes 0, 1 and 2 run and Quit is queued once, even if more passes end
  // before it is read.
  if (passLimit_ && pass_ >= *passLimit_ && !quitting_) {
    quitting_ = true;
    Queue(UiEvent{});  // Quit
  }
}
