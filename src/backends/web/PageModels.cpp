/*
 * Writes the menu and the dialogs as JSON text by appending to a string, members in a fixed order.
 * MenuJson goes through two levels, the bar's menus and their items. DialogJson writes the frame
 * and calls ControlJson for each control, which adds the members particular to its kind. Free text
 * goes through JsonString, while numbers and truth values are written bare.
 */
#include "backends/web/PageModels.h"

#include "components/TMenuItem.h"
#include "platform/VirtualKeys.h"
#include "text/JsonString.h"

namespace {

const char* Bool(bool value) { return value ? "true" : "false"; }

// Function keys are named by their distance from VK_F1, so VK_F1 + 4 gives "F5". Any other code is
// taken as the character itself, which holds for letters and digits, and 0, no shortcut, gives an
// empty name.
std::string ShortCutName(int virtualKey) {
  if (virtualKey >= VK_F1 && virtualKey <= VK_F12) return "F" + std::to_string(virtualKey - VK_F1 + 1);
  return virtualKey ? std::string(1, char(virtualKey)) : std::string();
}

const char* KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::Button:
      return "button";
    case ControlKind::GroupBox:
      return "group";
    case ControlKind::CheckBox:
      return "check";
    case ControlKind::ComboBox:
      return "list";
    case ControlKind::KeyField:
      return "keys";
  }
  // Reached only by a value outside the enumeration, since each listed kind returns above.
  return "";
}

// A list's or a key field's text, right of its caption from fieldLeft on.
std::string FieldJson(const std::string& text, int fieldLeft, bool taking) {
  return ",\"text\":" + JsonString(text) + ",\"fieldLeft\":" + std::to_string(fieldLeft) +
         ",\"taking\":" + Bool(taking);
}

// Enter presses the focused button, else the default one.
const TControl* EnterPresses(const Dialog& dialog) {
  const TControl* focused = dialog.Focused();
  return focused && focused->Kind() == ControlKind::Button ? focused : dialog.DefaultButton;
}

std::string ControlJson(const Dialog& dialog, const TControl& control) {
  // Only one parent is added, so places are right for a control on the dialog or in a group
  // directly on it: a control at 10 in a group at 20 is written as 30.
  const int left = control.Left + (control.Parent ? control.Parent->Left : 0);
  const int top = control.Top + (control.Parent ? control.Parent->Top : 0);
  std::string json = std::string("{\"kind\":\"") + KindName(control.Kind()) + "\",\"name\":" +
                     JsonString(control.Name) + ",\"caption\":" + JsonString(control.Caption) +
                     ",\"left\":" + std::to_string(left) + ",\"top\":" + std::to_string(top) +
                     ",\"width\":" + std::to_string(control.Width) + ",\"height\":" + std::to_string(control.Height) +
                     ",\"enabled\":" + Bool(control.Enabled) + ",\"focused\":" + Bool(dialog.Focused() == &control);
  // The kind decides the cast, so a control's Kind() must match its real class. A new kind needs a
  // case here and in KindName.
  switch (control.Kind()) {
    case ControlKind::Button:
      // Depends on the focus: while another button is focused, the dialog's DefaultButton is
      // written as false, so at most one button is marked.
      json += std::string(",\"default\":") + Bool(EnterPresses(dialog) == &control);
      break;
    case ControlKind::CheckBox:
      json += std::string(",\"checked\":") + Bool(static_cast<const TCheckBox&>(control).Checked);
      break;
    case ControlKind::ComboBox: {
      const auto& list = static_cast<const TComboBox&>(control);
      // A list is never taking; only a key field reports that state.
      json += FieldJson(list.Text(), list.FieldLeft, false);
      break;
    }
    case ControlKind::KeyField: {
      const auto& field = static_cast<const KeyField&>(control);
      json += FieldJson(field.Text(), field.FieldLeft, field.Taking());
      break;
    }
    case ControlKind::GroupBox:
      break;
  }
  return json + "}";
}

}  // namespace

std::string MenuJson(const TMainMenu& menu, bool shown) {
  std::string json = "{\"shown\":" + std::string(Bool(shown)) + ",\"menus\":[";
  for (std::size_t m = 0; m < menu.Items.size(); ++m) {
    const TMenuItem& bar = *menu.Items[m];
    // The std::string in the middle is needed, as two character pointers cannot be added. The
    // first entry goes without a comma, which keeps the array valid.
    json += (m ? ",{" : "{") + std::string("\"name\":") + JsonString(bar.Name) +
            ",\"caption\":" + JsonString(bar.DisplayCaption()) + ",\"items\":[";
    for (std::size_t i = 0; i < bar.Items.size(); ++i) {
      const TMenuItem& item = *bar.Items[i];
      json += (i ? ",{" : "{") + std::string("\"name\":") + JsonString(item.Name) +
              ",\"caption\":" + JsonString(item.IsSeparator() ? "" : item.DisplayCaption()) +
              ",\"separator\":" + Bool(item.IsSeparator()) +
              ",\"shortcut\":" + JsonString(ShortCutName(item.ShortCut)) +
              ",\"checked\":" + Bool(item.Checked) + "}";
    }
    json += "]}";
  }
  return json + "]}";
}

std::string DialogJson(const Dialog& dialog) {
  std::string json = "{\"caption\":" + JsonString(dialog.Caption) + ",\"width\":" + std::to_string(dialog.Width) +
                     ",\"height\":" + std::to_string(dialog.Height) + ",\"controls\":[";
  // The array follows dialog.Controls, so an index into one is an index into the other.
  for (std::size_t i = 0; i < dialog.Controls.size(); ++i)
    json += (i ? "," : "") + ControlJson(dialog, *dialog.Controls[i]);
  return json + "]}";
}
