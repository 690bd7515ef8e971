/*
 * Drives a small dialog through keys and a click, and after each stage looks for pieces of the
 * JSON that DialogJson makes of it. The stages build on one another: focus, the tick and the
 * list's choice carry over from one to the next.
 */
#include "backends/web/PageModels.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/VirtualKeys.h"

namespace {

// A small dialog: a box in a frame, a list, a key field and two buttons.
struct SmallDialog : Dialog {
  TGroupBox frame;
  TCheckBox box;
  TComboBox list;
  KeyField keys;
  TButton ok, cancel;

  SmallDialog() {
    Caption = "Say \"hi\"\\now";
    Width = 200;
    Height = 120;
    frame.Caption = "Frame";
    frame.Left = 8;
    frame.Top = 6;
    box.Name = "box";
    box.Caption = "Box";
    box.Left = 10;
    box.Top = 20;
    // Makes box's place relative to the frame: 8 + 10 gives left 18 and 6 + 20 gives top 26 in the
    // JSON.
    box.Parent = &frame;
    list.Name = "list";
    list.Items = {"Türkçe", "English"};
    list.FieldLeft = 50;
    keys.Name = "keys";
    keys.Value = {'A', 0, 0};
    ok.Name = "ok";
    cancel.Name = "cancel";
    // These pointers lead to the object's own members, so they hold only while it stays where it
    // was built. Tab follows this order, passing over the frame.
    Controls = {&frame, &box, &list, &keys, &ok, &cancel};
    DefaultButton = &ok;
    CancelButton = &cancel;
  }
};

// Matches exact text, so spacing and the order of neighbouring fields matter.
bool Has(const std::string& json, const std::string& part) { return json.find(part) != std::string::npos; }

TEST(WebPageModelsTest, DialogShowsEachControlsStateAsTheEventsChangeIt) {
  SmallDialog dialog;
  dialog.Show();
  std::string json = DialogJson(dialog);
  EXPECT_TRUE(Has(json, R"("caption":"Say \"hi\"\\now","width":200,"height":120)")) << json;
  // Places are from the client's corner: the box's frame is added in.
  EXPECT_TRUE(Has(json, R"("name":"box","caption":"Box","left":18,"top":26)")) << json;
  EXPECT_TRUE(Has(json, R"("enabled":true,"focused":true,"checked":false})")) << json;
  EXPECT_TRUE(Has(json, R"("text":"Türkçe","fieldLeft":50,"taking":false)")) << json;
  EXPECT_TRUE(Has(json, R"("name":"ok",)") && Has(json, R"("focused":false,"default":true})")) << json;

  // Space ticks the box, which has the focus from Show; Tab moves to the list, and Right goes from
  // its first item to the second.
  dialog.KeyDown(VK_SPACE, 0);
  dialog.KeyDown(VK_TAB, 0);
  dialog.KeyDown(VK_RIGHT, 0);
  json = DialogJson(dialog);
  EXPECT_TRUE(Has(json, R"("focused":false,"checked":true})")) << json;
  EXPECT_TRUE(Has(json, R"("focused":true,"text":"English")")) << json;

  // A clicked key field takes keys; a focused button is the one Enter presses.
  dialog.ClickControl(dialog.keys);
  EXPECT_TRUE(Has(DialogJson(dialog), R"("focused":true,"text":"press keys, Enter ends","fieldLeft":0,"taking":true)"))
      << DialogJson(dialog);
  dialog.KeyDown(VK_ESCAPE, 0);
  // Two Tabs from the key field pass ok and land on cancel, which then shows as the default though
  // DefaultButton still points to ok.
  dialog.KeyDown(VK_TAB, 0);
  dialog.KeyDown(VK_TAB, 0);
  json = DialogJson(dialog);
  EXPECT_TRUE(Has(json, R"("name":"ok",)") && Has(json, R"("focused":false,"default":false})")) << json;
  EXPECT_TRUE(Has(json, R"("focused":true,"default":true})")) << json;
}

}  // namespace
