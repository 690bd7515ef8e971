/*
 * Drives a dialog with key codes and clicks, then checks where the focus goes, which button is
 * pressed and how a key field records keys. One fixture wires seven controls into a dialog and
 * shows it; the tests feed it keys and read back the focus, the control values and two click
 * counters. The dialog and the fixture share the controls by pointer. The focus starts on the
 * check box, so the tests count their Down presses from there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "components/Dialog.h"
#include "platform/UiEvent.h"
#include "platform/VirtualKeys.h"

namespace {

// A small dialog: a box, a disabled box, a list, a key field, OK and Cancel.
class DialogTest : public ::testing::Test {
 protected:
  DialogTest() {
    disabled.Enabled = false;
    list.Items = {"one", "two", "three"};
    // Three key slots, with 0 for a free one. The tests that give up a taking expect exactly these
    // values back.
    field.Value = {'Z', VK_SPACE, 0};
    // The handler answers with the reason to show for a refused key, or an empty text to let the
    // key through.
    field.Refuses = [](int key) { return key == VK_F2 ? std::string("F2 keeps its own use") : std::string(); };
    ok.OnClick = [this] { ++oks; dialog.Close(); };
    cancel.OnClick = [this] { ++cancels; dialog.Close(); };
    dialog.Controls = {&frame, &box, &disabled, &list, &field, &ok, &cancel};
    dialog.DefaultButton = &ok;
    dialog.CancelButton = &cancel;
    dialog.Show();
  }
  void Keys(std::initializer_list<int> keys) {
    for (int key : keys) dialog.KeyDown(key, 0);
  }

  // The controls are declared before the dialog, so they are destroyed after it and its pointers
  // to them stay good for its whole life.
  TGroupBox frame;
  TCheckBox box, disabled;
  TComboBox list;
  KeyField field;
  TButton ok, cancel;
  Dialog dialog;
  int oks = 0, cancels = 0;
};

TEST_F(DialogTest, FocusStartsOnTheFirstControlThatTakesItAndSkipsTheOthers) {
  EXPECT_EQ(dialog.Focused(), &box) << "not the group box";
  Keys({VK_DOWN});
  EXPECT_EQ(dialog.Focused(), &list) << "not the disabled box";
  dialog.KeyDown(VK_TAB, ssShift);
  EXPECT_EQ(dialog.Focused(), &box);
  Keys({VK_UP});
  EXPECT_EQ(dialog.Focused(), &cancel) << "round to the last";
  Keys({VK_TAB});
  EXPECT_EQ(dialog.Focused(), &box) << "and back to the first";
}

TEST_F(DialogTest, SpaceClicksTheFocusedControlAndArrowsStepAList) {
  Keys({VK_SPACE});
  EXPECT_TRUE(box.Checked);
  // From index 0 the three Rights give 1, 2 and 2 again.
  Keys({VK_DOWN, VK_RIGHT, VK_RIGHT, VK_RIGHT});
  EXPECT_EQ(list.Text(), "three") << "the arrows stop at the end";
  Keys({VK_LEFT});
  EXPECT_EQ(list.ItemIndex, 1);
  // From index 1 the two clicks give 2 and then 0, wrapping where the arrows stop.
  Keys({VK_SPACE, VK_SPACE});
  EXPECT_EQ(list.ItemIndex, 0) << "a click goes round";
}

TEST_F(DialogTest, EnterPressesTheDefaultOrTheFocusedButtonAndEscCancels) {
  Keys({VK_RETURN});
  EXPECT_EQ(oks, 1);
  EXPECT_FALSE(dialog.Visible());
  dialog.Show();
  // One Up from the check box wraps round to Cancel, and Enter prefers a focused button to the
  // default one.
  Keys({VK_UP, VK_RETURN});
  EXPECT_EQ(cancels, 1) << "the focused Cancel, not OK";
  dialog.Show();
  Keys({VK_ESCAPE});
  EXPECT_EQ(cancels, 2);
  EXPECT_EQ(oks, 1);
}

TEST_F(DialogTest, AKeyFieldTakesEveryKeyUntilEnterOrEsc) {
  int changes = 0;
  field.OnClick = [&] { ++changes; };
  Keys({VK_DOWN, VK_DOWN, VK_SPACE});
  ASSERT_TRUE(field.Taking());
  Keys({VK_F2, 'X', VK_ESCAPE});
  EXPECT_FALSE(field.Taking()) << "Esc gives up, even after a key";
  EXPECT_EQ(field.Value, (KeyField::Keys{'Z', VK_SPACE, 0}));
  EXPECT_TRUE(dialog.Visible()) << "the key field took Esc, not the dialog";

  // Space starts the taking, F2 is refused, the first X fills slot one and its repeat is dropped.
  // Down goes into slot two instead of moving the focus, and Enter keeps both, leaving 0 in the
  // third slot.
  Keys({VK_SPACE, VK_F2, 'X', 'X', VK_DOWN, VK_RETURN});
  EXPECT_FALSE(field.Taking());
  EXPECT_EQ(field.Value, (KeyField::Keys{'X', VK_DOWN, 0})) << "F2 refused, X taken once, Down taken";
  EXPECT_EQ(KeyNames(field.Value), "X Down");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(oks, 0) << "Enter ended the taking, it did not press OK";

  // A new taking starts from empty slots, so the earlier X and Down are gone, and the third key
  // ends it without Enter.
  Keys({VK_SPACE, 'A', 'B', 'C'});
  EXPECT_FALSE(field.Taking()) << "three keys fill it";
  EXPECT_EQ(KeyNames(field.Value), "A B C");
}

TEST_F(DialogTest, ARefusedKeySaysWhyUntilTheNextKey) {
  Keys({VK_DOWN, VK_DOWN, VK_SPACE, VK_F2});
  EXPECT_TRUE(field.Taking());
  EXPECT_EQ(field.Text(), "F2 keeps its own use");
  // A key that is taken replaces the refusal; the dots show that the field is still taking.
  Keys({'X'});
  EXPECT_EQ(field.Text(), "X ...");
  Keys({VK_F2});
  EXPECT_EQ(field.Text(), "F2 keeps its own use");
  Keys({VK_RETURN});
  EXPECT_EQ(field.Text(), "X") << "what was taken, not the refusal";
}

// However the dialog closed while a field was taking keys, it opens again
// with the field showing its old keys and taking none; a click elsewhere
// ends the taking too.
TEST_F(DialogTest, AFieldTakingKeysGivesThemUpWhenTheDialogShowsAgainOrAnotherControlIsClicked) {
  const struct {
    const char* label;
    std::function<void()> leave;
  } cases[] = {
      {"Cancel clicked", [this] { dialog.ClickControl(cancel); }},
      {"OK clicked", [this] { dialog.ClickControl(ok); }},
      {"closed by the window", [this] { dialog.Close(); }},
      {"another control clicked", [this] { dialog.ClickControl(list); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    dialog.Show();
    dialog.ClickControl(field);
    Keys({'Q'});
    ASSERT_TRUE(field.Taking());
    c.leave();
    // The first three ways close the dialog, so it must be shown again before the checks; clicking
    // the list leaves it open.
    if (!dialog.Visible()) dialog.Show();
    EXPECT_FALSE(field.Taking());
    EXPECT_EQ(field.Value, (KeyField::Keys{'Z', VK_SPACE, 0}));
    // A field still taking would record Down as a key, so the unchanged value shows that the
    // taking is really over.
    Keys({VK_DOWN});
    EXPECT_EQ(field.Value, (KeyField::Keys{'Z', VK_SPACE, 0})) << "Down moves the focus, it is not taken";
  }
}

TEST_F(DialogTest, AClickGivesTheFocusToWhatTakesIt) {
  dialog.ClickControl(list);
  EXPECT_EQ(dialog.Focused(), &list);
  EXPECT_EQ(list.ItemIndex, 1);
  dialog.ClickControl(disabled);
  EXPECT_EQ(dialog.Focused(), &list);
  EXPECT_FALSE(disabled.Checked);
}

}  // namespace
