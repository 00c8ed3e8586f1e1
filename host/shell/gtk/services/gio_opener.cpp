/*
 * Both openers end in launch, which asks GIO for the default handler of a URI through a launch
 * context with the tuning left out. A path must exist and is made absolute and turned into a file:
 * URI first; an address must pass check_openable_url.
 */
#include "host/shell/gtk/services/gio_opener.h"

#include <gio/gio.h>

#include <string>
#include <system_error>

#include "host/shell/gtk/web_process_tuning.h"
#include "host/shell/openable_url.h"

namespace mg::host {

namespace {

Status launch(const char* uri) {
  GAppLaunchContext* context = g_app_launch_context_new();
  leave_out_tuning(context);
  GError* error = nullptr;
  const bool launched = g_app_info_launch_default_for_uri(uri, context, &error);
  g_object_unref(context);
  if (launched) return {};
  // On failure GIO has set the error, and its message becomes the returned Error.
  Error failure{error->message};
  g_error_free(error);
  return failure;
}

}  // namespace

Status GioOpener::open_path(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    // exists returns false without an error for a plain missing file, so that case is given its
    // own error code.
    if (!error) error = std::make_error_code(std::errc::no_such_file_or_directory);
    return Error{error.message()};
  }
  GError* conversion = nullptr;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return Error{error.message()};
  char* uri = g_filename_to_uri(absolute.c_str(), nullptr, &conversion);
  if (uri == nullptr) {
    Error failure{conversion->message};
    g_error_free(conversion);
    return failure;
  }
  Status launched = launch(uri);
  g_free(uri);
  return launched;
}

Status GioOpener::open_url(std::string_view url) {
  // Checked here again: the service must not rely on its callers for this.
  if (Status allowed = check_openable_url(url); !allowed) return allowed;
  return launch(std::string(url).c_str());
}

}  // namespace mg::host
