/*
 * Carries out one script event, either by putting messages at the back of the queue, by handing
 * state to the scripted input, or by both. A dialog's ending takes the second way: its values and
 * its closing are stored by ExpandScriptEvent, and EndDialogAsScripted later asks for them by pass
 * and gives them to the dialog.
 */
#include "replay/ScriptExpansion.h"

#include "platform/KeyNames.h"
#include "platform/TypedCharacter.h"

void ExpandScriptEvent(const ScriptEvent& event, ScriptedInput& keys, std::deque<UiEvent>& queue) {
  switch (event.kind) {
    case ScriptEvent::Kind::Hold:
      // Holding and releasing go to the scripted input as well as the queue; a whole press or a
      // repeat only sends messages.
      keys.Press(event.key);
      queue.push_back(KeyMessage(UiEvent::Type::KeyDown, event.key, event.shift));
      break;
    case ScriptEvent::Kind::Release:
      keys.Release(event.key);
      queue.push_back(KeyMessage(UiEvent::Type::KeyUp, event.key));
      break;
    case ScriptEvent::Kind::Key:
      // A whole press types what the same press types in a window, on the
      // keyboard scripts type on.
      queue.push_back(KeyMessage(UiEvent::Type::KeyDown, event.key, event.shift));
      // The character goes between the key's down and up messages, and a press that types none
      // sends just those two.
      if (const auto typed = TypedCharacter(event.key, event.shift, UsLayoutCharacter(event.key, event.shift)))
        queue.push_back(Typed(*typed));
      queue.push_back(KeyMessage(UiEvent::Type::KeyUp, event.key, event.shift));
      break;
    case ScriptEvent::Kind::Repeat:
      queue.push_back(KeyMessage(UiEvent::Type::KeyDown, event.key, event.shift));
      break;
    case ScriptEvent::Kind::Type:
    case ScriptEvent::Kind::Char:
    case ScriptEvent::Kind::CharCode:
      for (char c : event.text) {
        const bool pressKeys = event.kind == ScriptEvent::Kind::Type;
        // Only a typed text needs key codes. The other two kinds may hold characters no key is
        // known for, so none is looked up.
        const int code = pressKeys ? KeyCodeOfCharacter(c) : 0;
        if (pressKeys) queue.push_back(KeyMessage(UiEvent::Type::KeyDown, code));
        queue.push_back(Typed(c));
        if (pressKeys) queue.push_back(KeyMessage(UiEvent::Type::KeyUp, code));
      }
      break;
    case ScriptEvent::Kind::Menu: {
      UiEvent command = Message(UiEvent::Type::MenuCommand);
      command.item = event.text;
      queue.push_back(command);
      break;
    }
    case ScriptEvent::Kind::Click: {
      UiEvent click = Message(UiEvent::Type::LoadingClick);
      click.item = event.text;
      queue.push_back(click);
      break;
    }
    case ScriptEvent::Kind::Mouse:
      keys.ReadMouseNext(event.mouse);
      break;
    case ScriptEvent::Kind::Pad:
      keys.ReadPadNext(event.pad);
      break;
    case ScriptEvent::Kind::DialogValue:
      keys.SetDialogValue(event.text, event.value);
      break;
    case ScriptEvent::Kind::DialogClose:
      // The event's pass goes along because the ending is asked for by pass.
      keys.EndDialog(event.pass, event.accepted);
      break;
    case ScriptEvent::Kind::Activate:
      queue.push_back(Message(UiEvent::Type::Activate));
      break;
    case ScriptEvent::Kind::Deactivate:
      queue.push_back(Message(UiEvent::Type::Deactivate));
      break;
  }
}

// A scripted ending comes first, even while recording. With none, a recording cancels the dialog,
// and otherwise the result is false and the dialog is left untouched for the caller to deal with.
bool EndDialogAsScripted(Dialog& dialog, ScriptedInput& script, int pass, bool recording) {
  if (const std::optional<DialogOutcome> ending = script.DialogEnding(pass))
    dialog.TakeOutcome(*ending);
  else if (recording)
    dialog.Cancel();
  else
    return false;
  // An OK whose store failed leaves the dialog open; the player then left it.
  if (dialog.Visible()) dialog.Cancel();
  return true;
}
