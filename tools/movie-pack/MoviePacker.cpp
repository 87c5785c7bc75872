/*
 * Packs a manifest and the files it names into a zip archive. All checks on the source come before
 * the output folder is touched; the archive is then built under a temporary name and renamed over
 * the output as the last step. Errors travel as texts, and an empty text means success.
 */
#include "MoviePacker.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <system_error>
#include <vector>

#include <zip.h>

#include "platform/movie/ManifestParser.h"

namespace moviepack {

namespace fs = std::filesystem;

namespace {

// Drops an archive left open by an early return, without writing its pending entries.
struct ArchiveDiscarder {
  void operator()(zip_t* z) const {
    if (z) zip_discard(z);
  }
};

bool readFile(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Only registers the file: libzip reads its content in zip_close, so a read failure can still
// surface there. Length -1 means up to the end of the file.
std::string addFile(zip_t* archive, const std::string& name, const fs::path& path) {
  zip_source_t* source = zip_source_file(archive, path.c_str(), 0, -1);
  if (!source ||
      zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
    // The archive owns the source only once zip_file_add succeeds; until then it must be freed
    // here.
    if (source) zip_source_free(source);
    return "cannot add " + path.string() + ": " + zip_strerror(archive);
  }
  return {};
}

}  // namespace

std::string MoviePacker::pack(const fs::path& source, const fs::path& output) {
  const fs::path manifestPath = source / "manifest.xml";
  std::string xml;
  if (!readFile(manifestPath, xml)) return "cannot read " + manifestPath.string();
  const platform::ManifestParser::Result parsed = platform::ManifestParser::parse(xml);
  if (!parsed.manifest) return manifestPath.string() + ": " + parsed.error;

  const std::vector<std::string> files = parsed.manifest->files();
  for (const std::string& name : files) {
    std::error_code ec;
    // The manifest itself is stored under this name, and ZIP_FL_OVERWRITE would let a second entry
    // replace it.
    if (name == "manifest.xml") return manifestPath.string() + ": a symbol cannot use manifest.xml";
    if (!fs::is_regular_file(source / name, ec))
      return manifestPath.string() + ": file \"" + name + "\" named by the manifest is missing";
  }

  std::error_code ec;
  if (!output.parent_path().empty()) fs::create_directories(output.parent_path(), ec);
  const fs::path partial = output.string() + ".partial";
  fs::remove(partial, ec);
  int zerr = 0;
  std::unique_ptr<zip_t, ArchiveDiscarder> archive(
      zip_open(partial.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &zerr));
  if (!archive) return "cannot create " + partial.string();

  std::string error = addFile(archive.get(), "manifest.xml", manifestPath);
  for (const std::string& name : files)
    if (error.empty()) error = addFile(archive.get(), name, source / name);
  if (!error.empty()) return error;
  if (zip_close(archive.get()) != 0)
    return "cannot write " + partial.string() + ": " + zip_strerror(archive.get());
  // A successful zip_close has already freed the handle, so the deleter must not see it; after a
  // failed one it still has to discard it.
  archive.release();

  // The partial file lies in the output's own folder, so the rename need not copy between folders.
  fs::rename(partial, output, ec);
  if (ec) {
    fs::remove(partial, ec);
    return "cannot write " + output.string();
  }
  return {};
}

}  // namespace moviepack
