#include <gtest/gtest.h>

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
    field.Value = {'Z', VK_SPACE, 0};
    field.Accepts = [](int key) { return key != VK_F2; };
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
  Keys({VK_DOWN, VK_RIGHT, VK_RIGHT, VK_RIGHT});
  EXPECT_EQ(list.Text(), "three") << "the arrows stop at the end";
  Keys({VK_LEFT});
  EXPECT_EQ(list.ItemIndex, 1);
  Keys({VK_SPACE, VK_SPACE});
  EXPECT_EQ(list.ItemIndex, 0) << "a click goes round";
}

TEST_F(DialogTest, EnterPressesTheDefaultOrTheFocusedButtonAndEscCancels) {
  Keys({VK_RETURN});
  EXPECT_EQ(oks, 1);
  EXPECT_FALSE(dialog.Visible());
  dialog.Show();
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

  Keys({VK_SPACE, VK_F2, 'X', 'X', VK_DOWN, VK_RETURN});
  EXPECT_FALSE(field.Taking());
  EXPECT_EQ(field.Value, (KeyField::Keys{'X', VK_DOWN, 0})) << "F2 refused, X taken once, Down taken";
  EXPECT_EQ(KeyNames(field.Value), "X Down");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(oks, 0) << "Enter ended the taking, it did not press OK";

  Keys({VK_SPACE, 'A', 'B', 'C'});
  EXPECT_FALSE(field.Taking()) << "three keys fill it";
  EXPECT_EQ(KeyNames(field.Value), "A B C");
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
