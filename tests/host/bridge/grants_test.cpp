/*
 * Checks the grant rules that authorize_service_call applies to calls from the page. A command
 * must match a granted name exactly, so case counts and "Dialog:message" is refused. File reads
 * are refused for every path because their scope is empty. The opener takes only URLs that
 * has_openable_scheme accepts. Each refusal is a Status error whose text names the command or the
 * URL.
 */
#include "host/bridge/grants.h"

#include <gtest/gtest.h>

#include "host/shell/openable_url.h"

namespace mg::host {
namespace {

struct Case {
  const char* command;
  const char* arguments;
  bool allowed;
  const char* refusal_part;  // a part of the refusal text
};

TEST(Grants, AllowOnlyTheGrantedServiceCalls) {
  const Case cases[] = {
      {"dialog:message", R"({"message":"hi"})", true, ""},
      {"dialog:confirm", R"({"message":"sure?"})", true, ""},
      {"app:version", "null", false, "\"app:version\" not allowed"},
      {"dialog:open", "{}", false, "\"dialog:open\" not allowed"},
      {"fs:write_file", R"({"path":"/tmp/x"})", false, "\"fs:write_file\" not allowed"},
      {"fs:remove", R"({"path":"/tmp/x"})", false, "\"fs:remove\" not allowed"},
      {"fs:rename", "{}", false, "not allowed"},
      {"fs:copy_file", "{}", false, "not allowed"},
      {"window:set_size", R"({"width":1})", false, "\"window:set_size\" not allowed"},
      {"window:close", "null", false, "not allowed"},
      {"webview:create", "null", false, "not allowed"},
      {"opener:open_path", R"({"path":"/etc/passwd"})", false, "\"opener:open_path\" not allowed"},
      {"Dialog:message", "{}", false, "not allowed"},
      {"list_characters", "null", false, "not allowed"},
  };
  // An empty refusal_part is found at position 0 of any string, so for the allowed cases the
  // second check holds whatever error() gives.
  for (const Case& c : cases) {
    const Status status = authorize_service_call(c.command, nlohmann::json::parse(c.arguments));
    EXPECT_EQ(status.ok(), c.allowed) << c.command;
    EXPECT_NE(status.error().find(c.refusal_part), std::string::npos) << c.command;
  }
}

// The arguments are a real path, an empty path and no path at all. Each must get the scope
// refusal, so the refusal does not depend on the path.
TEST(Grants, FileReadsFindAnEmptyScope) {
  for (const char* command : {"fs:exists", "fs:read_dir", "fs:read_file", "fs:read_text_file"}) {
    for (const char* arguments :
         {R"({"path":"/root/.local/share/marrowgate/library.json"})", R"({"path":""})", "{}"}) {
      const Status status = authorize_service_call(command, nlohmann::json::parse(arguments));
      EXPECT_FALSE(status.ok()) << command << ' ' << arguments;
      EXPECT_NE(status.error().find("outside the allowed file-system scope"), std::string::npos)
          << status.error();
    }
  }
}

// The scheme check ignores letter case, so "HTTPS" passes, but a leading space fails and so does a
// bare "https" with no colon. has_openable_scheme and the opener grant must agree on every case.
TEST(Grants, TheOpenerTakesFourSchemes) {
  const std::pair<const char*, bool> cases[] = {
      {"https://example.org/a", true},
      {"http://example.org", true},
      {"HTTPS://EXAMPLE.ORG", true},
      {"mailto:a@example.org", true},
      {"tel:+4912345", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"ftp://example.org", false},
      {"example.org", false},
      {"", false},
      {"https", false},
      {" https://example.org", false},
  };
  for (const auto& [url, allowed] : cases) {
    EXPECT_EQ(has_openable_scheme(url), allowed) << url;
    const Status status = authorize_service_call("opener:open_url", nlohmann::json{{"url", url}});
    EXPECT_EQ(status.ok(), allowed) << url;
    if (!allowed) {
      EXPECT_EQ(status.error(), std::string("not allowed to open the URL \"") + url + "\"");
    }
  }
  // A url that is not a string is refused as well; its error text is not compared here.
  EXPECT_FALSE(authorize_service_call("opener:open_url", nlohmann::json{{"url", 5}}).ok());
}

}  // namespace
}  // namespace mg::host
