// The catalogue search of the step pages.

#include "src/screens/wizard/elements/search.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/testing/scripted_page.h"

namespace mg::ui {
namespace {

TEST(SearchFilter, MatchesNamesCaseInsensitivelyAsPlainSubstrings) {
  ScriptedPage page;
  set_page(page);
  struct Case {
    const char* search;
    const char* name;
    bool passes;
  };
  const Case cases[] = {
      {"", "Combat Sense", true},        {"", "", true},
      {"sense", "Combat Sense", true},   {"SENSE", "Combat Sense", true},
      {"SeNsE", "Combat Sense", true},   {"combat sense", "Combat Sense", true},
      {"bat s", "Combat Sense", true},   {"sense ", "Combat Sense", false},
      {" sense", "Combat Sense", true},  {"combat  sense", "Combat Sense", false},
      {"senses", "Combat Sense", false}, {"x", "", false},
      {"ÉLAN", "Élan Vital", true},      {"élan", "ÉLAN VITAL", true},
      {"ΣΟΦΙΑ", "σοφια", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SearchFilter(c.search).passes(c.name), c.passes)
        << "search \"" << c.search << "\" in \"" << c.name << "\"";
  }
}

// The scripted page's facilities, with each lower-casing counted by its text; `shout` makes it
// lower-case nothing, so that a test can tell which page a kept result came from.
class CountingPage final : public Page {
 public:
  explicit CountingPage(bool shout = false) : shout_(shout) {}
  void fetch(const std::string& url, FetchDone done) override {
    inner_.fetch(url, std::move(done));
  }
  TimerId set_timeout(std::uint32_t ms, std::function<void()> fire) override {
    return inner_.set_timeout(ms, std::move(fire));
  }
  void clear_timeout(TimerId id) override { inner_.clear_timeout(id); }
  void console_warn(const std::string& text) override { inner_.console_warn(text); }
  void console_error(const std::string& text) override { inner_.console_error(text); }
  std::string now_iso8601() override { return inner_.now_iso8601(); }
  void random_bytes(std::span<std::uint8_t> bytes) override { inner_.random_bytes(bytes); }
  std::string to_lower(std::string_view text) override {
    ++lowered[std::string(text)];
    return shout_ ? std::string(text) : inner_.to_lower(text);
  }
  std::string call_stack() override { return inner_.call_stack(); }
  void focus(const std::string& selector) override { inner_.focus(selector); }
  void invoke(const std::string& command, const nlohmann::json& args,
              std::function<void(HostAnswer)> done) override {
    inner_.invoke(command, args, std::move(done));
  }

  std::map<std::string, int> lowered;

 private:
  ScriptedPage inner_;
  bool shout_;
};

// A keystroke tests every name again: each name is lower-cased by the page once, and a new name,
// or another page, is lowered anew.
TEST(SearchFilter, LowerCasesEachNameOncePerPage) {
  CountingPage page;
  set_page(page);
  for (const char* search : {"s", "se", "sen", "x"}) {
    const SearchFilter filter(search);
    EXPECT_TRUE(filter.passes("Combat Sense") == (std::string(search) != "x")) << search;
    EXPECT_TRUE(filter.passes("Analytical Sight") == (std::string(search) == "s")) << search;
  }
  EXPECT_EQ(page.lowered, (std::map<std::string, int>{{"Analytical Sight", 1},
                                                      {"Combat Sense", 1},
                                                      {"s", 1},
                                                      {"se", 1},
                                                      {"sen", 1},
                                                      {"x", 1}}));

  EXPECT_TRUE(SearchFilter("sen").passes("Sensei"));
  EXPECT_EQ(page.lowered["Sensei"], 1);

  // A page that lowers nothing: the first page's results are not reused.
  CountingPage other(/*shout=*/true);
  set_page(other);
  EXPECT_FALSE(SearchFilter("sense").passes("Combat Sense"));
  EXPECT_EQ(other.lowered["Combat Sense"], 1);
  set_page(page);
  EXPECT_TRUE(SearchFilter("sense").passes("Combat Sense"));
}

}  // namespace
}  // namespace mg::ui
