#include "src/record/white_space.h"

#include <gtest/gtest.h>

#include <string>

namespace mg::ui {
namespace {

TEST(WhiteSpace, BlankTextsHoldOnlyUnicodeWhiteSpace) {
  for (const std::string& text : {
           std::string(""), std::string(" "), std::string("\t\n\v\f\r "),
           std::string("\xC2\xA0"),                  // no-break space
           std::string("\xC2\x85"),                  // next line
           std::string("\xE1\x9A\x80"),              // ogham space mark
           std::string("\xE2\x80\x80\xE2\x80\x8A"),  // en quad, hair space
           std::string("\xE2\x80\xA8\xE2\x80\xA9"),  // line and paragraph separators
           std::string("\xE2\x80\xAF\xE2\x81\x9F"),  // narrow no-break, medium mathematical
           std::string("\xE3\x80\x80 "),             // ideographic space
       }) {
    EXPECT_TRUE(is_blank(text)) << testing::PrintToString(text);
  }
}

TEST(WhiteSpace, OtherTextsAreNotBlank) {
  for (const std::string& text : {
           std::string(" a "), std::string("\xE2\x80\x8B"),  // zero-width space is not White_Space
           std::string("\xC2"),                              // cut short
           std::string("\xC0\xA0"),                          // overlong form of a space
           std::string("\xFF"), std::string(1, '\0'),
           std::string("\xE3\x80\x80\xC3\xA9"),  // ideographic space, e acute
       }) {
    EXPECT_FALSE(is_blank(text)) << testing::PrintToString(text);
  }
}

}  // namespace
}  // namespace mg::ui
