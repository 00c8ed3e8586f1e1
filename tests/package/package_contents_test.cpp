// What the package holds and says of itself: the configuration's name and version, the
// libraries it needs, the program with its desktop entry, metainfo and icons, the icons drawn as
// the window's is.
#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "built_package.h"
#include "child_process.h"
#include "host/start/window_icon.h"

namespace mg::test {
namespace {

using PackageContentsTest = UnpackedPackageTest;

// Reads one control field of the built package through dpkg-deb. A non-zero exit is recorded as a
// failure, but the output is still returned so that the caller's comparison shows what came back.
std::string field(const std::string& name) {
  const CommandRun run = run_command({"dpkg-deb", "--field", kPackageFile, name});
  EXPECT_EQ(run.exit_code, 0) << run.output;
  // Trailing newlines from dpkg-deb are stripped so the value compares equal to the plain
  // constant. An empty output stays empty and fails the comparison.
  std::string value = run.output;
  while (!value.empty() && value.back() == '\n') value.pop_back();
  return value;
}

TEST_F(PackageContentsTest, CarriesTheConfigurationsNameAndVersionAndTheLibrariesItNeeds) {
  EXPECT_EQ(field("Package"), host::kProductName);
  EXPECT_EQ(field("Version"), host::kVersion);
  // Each library is found by substring search, so an entry with a version constraint still
  // matches. For example, "libgtk-3-0 (>= 3.24)" contains "libgtk-3-0".
  const std::string depends = field("Depends");
  for (const char* library :
       {"libc6", "libstdc++6", "libgtk-3-0", "libwebkit2gtk-4.1-0", "libjavascriptcoregtk-4.1-0"}) {
    EXPECT_NE(depends.find(library), std::string::npos) << library << " not in " << depends;
  }
}

TEST_F(PackageContentsTest, InstallsTheProgramItsDesktopEntryMetainfoAndIcons) {
  // The installed files must equal this set exactly, so one extra or one missing file fails the
  // test. Directories are not counted.
  const std::set<std::string> expected = {
      "usr/bin/marrowgate",
      desktop_entry_path(),
      metainfo_path(),
      icon_path("32x32"),
      icon_path("128x128"),
      icon_path("128x128@2"),
      icon_path("256x256"),
      "usr/share/man/man1/marrowgate.1.gz",
      "usr/share/doc/marrowgate/copyright",
      "usr/share/doc/marrowgate/changelog.gz",
  };
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root_)) {
    // Paths are kept relative to root_ so they compare with the package-relative entries above.
    if (!entry.is_directory()) files.insert(std::filesystem::relative(entry.path(), root_));
  }
  EXPECT_EQ(files, expected);
  const auto permissions = std::filesystem::status(root_ / "usr/bin/marrowgate").permissions();
  // Only the others-execute bit is required, so any user can start the program.
  EXPECT_NE(permissions & std::filesystem::perms::others_exec, std::filesystem::perms::none);
}

TEST_F(PackageContentsTest, TheDesktopEntryStartsTheProgramUnderItsIdentifiersIcon) {
  GKeyFile* entry = g_key_file_new();
  ASSERT_TRUE(g_key_file_load_from_file(entry, (root_ / desktop_entry_path()).c_str(),
                                        G_KEY_FILE_NONE, nullptr));
  // A missing key gives an empty string instead of a null pointer, so the expectation reports a
  // mismatch. The text returned by GLib is copied and then freed.
  const auto value = [&](const char* key) {
    gchar* text = g_key_file_get_string(entry, G_KEY_FILE_DESKTOP_GROUP, key, nullptr);
    std::string kept = text != nullptr ? text : "";
    g_free(text);
    return kept;
  };
  EXPECT_EQ(value("Type"), "Application");
  EXPECT_EQ(value("Name"), host::kProductName);
  EXPECT_EQ(value("Exec"), host::kProductName);  // the program takes no arguments
  EXPECT_EQ(value("Icon"), host::kAppIdentifier);
  EXPECT_EQ(value("StartupWMClass"), host::kProductName);  // the window's class
  g_key_file_free(entry);

  // The metainfo is checked by substring for three parts: the identifier, the launchable desktop
  // id, and a release tag opening with the configured version. Only the start of the release tag
  // is matched, so further attributes may follow it.
  const std::string metainfo = read_text_file(root_ / metainfo_path());
  const std::string id(host::kAppIdentifier);
  for (const std::string& part :
       {"<id>" + id + "</id>", "<launchable type=\"desktop-id\">" + id + ".desktop</launchable>",
        "<release version=\"" + std::string(host::kVersion) + "\""}) {
    EXPECT_NE(metainfo.find(part), std::string::npos) << part;
  }
}

TEST_F(PackageContentsTest, TheIconsAreTheWindowIconsDrawing) {
  // Each icon directory is paired with the scale passed to draw_icon. The PNG's width and height
  // must equal those of the image drawn at that scale.
  const struct {
    const char* dir;
    int scale;
  } cases[] = {{"32x32", 1}, {"128x128", 4}, {"128x128@2", 8}, {"256x256", 8}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dir);
    GError* error = nullptr;
    GdkPixbuf* png = gdk_pixbuf_new_from_file((root_ / icon_path(c.dir)).c_str(), &error);
    ASSERT_NE(png, nullptr) << error->message;
    const host::shell::RgbaImage drawn = host::draw_icon(c.scale);
    ASSERT_EQ(gdk_pixbuf_get_width(png), drawn.width);
    ASSERT_EQ(gdk_pixbuf_get_height(png), drawn.height);
    // The pixbuf must have an alpha channel so that its pixels take four bytes, like the RGBA
    // drawing. Otherwise the byte comparison below would compare different layouts.
    ASSERT_TRUE(gdk_pixbuf_get_has_alpha(png));
    // Rows are compared one at a time, because the pixbuf's rowstride may pad a row beyond its
    // width times four. The drawn image is packed, so at width 32 each row compares 128 bytes.
    const int stride = gdk_pixbuf_get_rowstride(png);
    const guchar* pixels = gdk_pixbuf_read_pixels(png);
    // Differing rows are counted instead of failing on the first, so one expectation covers the
    // whole image.
    int rows_differing = 0;
    for (int y = 0; y < drawn.height; ++y) {
      rows_differing += std::memcmp(pixels + y * stride, &drawn.pixels[y * drawn.width * 4],
                                    static_cast<std::size_t>(drawn.width * 4)) != 0;
    }
    EXPECT_EQ(rows_differing, 0);
    g_object_unref(png);
  }
}

}  // namespace
}  // namespace mg::test
