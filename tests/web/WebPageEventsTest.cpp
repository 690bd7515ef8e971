/*
 * Feeds tab-separated event lines to ParsePageEvent and compares the results with events built by
 * hand, then checks the JSON that tells the page which kinds, fields and modifier bits exist. One
 * table holds good and bad lines alike: an expected event means the line must parse, nullopt that
 * it must be refused. Both tests pin the same format from its two ends, so a new kind or a changed
 * field order touches the table and the JSON together.
 */
#include "backends/web/PageEvents.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/UiEvent.h"

namespace {

using Kind = PageEvent::Kind;

struct ParseCase {
  const char* name;
  std::string text;
  std::optional<PageEvent> expected;
};

// Fields that a kind doesn't carry keep their defaults here, and the test compares them too, so a
// parser that filled a stray field would fail.
PageEvent Event(Kind kind) {
  PageEvent event;
  event.kind = kind;
  return event;
}

PageEvent Key(Kind kind, std::string code, std::string typed, unsigned modifiers) {
  PageEvent event = Event(kind);
  event.code = std::move(code);
  event.typed = std::move(typed);
  event.modifiers = modifiers;
  return event;
}

PageEvent Click(int x, int y) {
  PageEvent event = Event(Kind::Click);
  event.x = x;
  event.y = y;
  return event;
}

PageEvent Menu(std::string item) {
  PageEvent event = Event(Kind::Menu);
  event.item = std::move(item);
  return event;
}

PageEvent Control(std::size_t index) {
  PageEvent event = Event(Kind::Control);
  event.control = index;
  return event;
}

// Modifiers arrive as a sum of bits: 5 is 1 for Shift plus 4 for Ctrl. A key that types nothing
// still sends its empty field, hence the two tabs in a row after ShiftLeft; without them the line
// would be a field short and refused. Numbers must fill their whole field, and a minus sign is
// accepted for click places but not for modifiers or a control's index.
const ParseCase kCases[] = {
    {"key down", "down\tKeyZ\tz\t0", Key(Kind::KeyDown, "KeyZ", "z", 0)},
    {"key down with Shift and Ctrl", "down\tDigit1\t!\t5", Key(Kind::KeyDown, "Digit1", "!", ssShift | ssCtrl)},
    {"key down typing nothing", "down\tShiftLeft\t\t1", Key(Kind::KeyDown, "ShiftLeft", "", ssShift)},
    {"key down typing a Turkish letter", "down\tKeyI\t\xC4\xB1\t0", Key(Kind::KeyDown, "KeyI", "\xC4\xB1", 0)},
    {"key up", "up\tArrowRight\t2", Key(Kind::KeyUp, "ArrowRight", "", ssAlt)},
    {"click", "click\t320\t17", Click(320, 17)},
    {"click left of the canvas", "click\t-1\t0", Click(-1, 0)},
    {"menu", "menu\tGameExit", Menu("GameExit")},
    {"control", "control\t12", Control(12)},
    {"activate", "activate", Event(Kind::Activate)},
    {"deactivate", "deactivate", Event(Kind::Deactivate)},
    {"unknown kind", "wheel\t3", std::nullopt},
    {"empty", "", std::nullopt},
    {"kind in another case", "Down\tKeyZ\tz\t0", std::nullopt},
    {"a field missing", "down\tKeyZ\t0", std::nullopt},
    {"a field too many", "up\tKeyZ\tz\t0", std::nullopt},
    {"fields on a kind without any", "activate\t1", std::nullopt},
    {"a word for a number", "click\tleft\t0", std::nullopt},
    {"a number with more after it", "click\t3px\t0", std::nullopt},
    {"an empty number", "click\t\t0", std::nullopt},
    {"negative modifiers", "up\tKeyZ\t-1", std::nullopt},
    {"negative control", "control\t-1", std::nullopt},
};

TEST(WebPageEventsTest, EachKindReadsItsFieldsAndNothingElseReads) {
  for (const ParseCase& c : kCases) {
    const std::optional<PageEvent> got = ParsePageEvent(c.text);
    // ASSERT leaves the test at once, so the lines below never read an event that only one side
    // has.
    ASSERT_EQ(got.has_value(), c.expected.has_value()) << c.name;
    if (!got) continue;
    EXPECT_EQ(got->kind, c.expected->kind) << c.name;
    EXPECT_EQ(got->code, c.expected->code) << c.name;
    EXPECT_EQ(got->typed, c.expected->typed) << c.name;
    EXPECT_EQ(got->modifiers, c.expected->modifiers) << c.name;
    EXPECT_EQ(got->x, c.expected->x) << c.name;
    EXPECT_EQ(got->y, c.expected->y) << c.name;
    EXPECT_EQ(got->item, c.expected->item) << c.name;
    EXPECT_EQ(got->control, c.expected->control) << c.name;
  }
}

// page.js builds its events by these names and bits alone.
TEST(WebPageEventsTest, ThePageIsToldEveryKindWithItsFieldsInOrderAndTheModifierBits) {
  // The whole string is compared, so the order of kinds and fields counts as well as their names.
  EXPECT_EQ(PageEventsJson(),
            R"({"kinds":{"down":["code","typed","modifiers"],"up":["code","modifiers"],"click":["x","y"],)"
            R"("menu":["item"],"control":["control"],"activate":[],"deactivate":[]},)"
            R"("modifierBits":{"shift":1,"alt":2,"ctrl":4}})");
}

}  // namespace
