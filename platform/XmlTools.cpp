/*
 * Reads XML resources and writes documents back through libxml2, using its last-error record to
 * tell a damaged document from a good one.
 */
#include "platform/XmlTools.h"

#include <libxml/parser.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>

#include "engine/services/Log.h"
#include "engine/services/Resources.h"

namespace {

// Falls back to a fixed word when libxml2 holds no error or one without a message, so the log text
// never comes from a null pointer.
std::string LastError() {
  const xmlError* error = xmlGetLastError();
  return error && error->message ? error->message : "unreadable";
}

}  // namespace

XmlTools::Document XmlTools::loadXml(const std::string& xmlFile) {
  Document document(nullptr, &xmlFreeDoc);
  const std::optional<std::string> bytes = eng::Resources::LoadText(xmlFile);
  // Clears what an earlier parse left behind; otherwise the check after parsing would log an old
  // error against this resource.
  xmlResetLastError();
  if (!bytes) {
    eng::Log::Error(eng::LogCategory::Contents, "Error loading " + xmlFile + ":\nno such resource");
  } else {
    // Recovery can return a document despite errors, so a non-null result alone does not mean a
    // well-formed one. The parser's own printing is off, and network access is barred.
    document.reset(xmlReadMemory(bytes->data(), static_cast<int>(bytes->size()), xmlFile.c_str(), "UTF-8",
                                 XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING));
    if (!document || xmlGetLastError())
      eng::Log::Error(eng::LogCategory::Contents, "Error loading " + xmlFile + ":\n" + LastError());
  }
  eng::Log::Info(eng::LogCategory::Contents, xmlFile + " loaded");
  return document;
}

bool XmlTools::writeXml(const std::filesystem::path& filepath, xmlDoc* xmlDoc) {
  std::error_code error;
  if (!xmlDoc || !std::filesystem::is_regular_file(filepath, error)) return false;
  // Written beside it and renamed over it, so a failed write leaves the old content whole.
  std::filesystem::path written = filepath;
  // The same directory keeps both names on one file system, which a rename needs.
  written += ".writing";
  if (xmlSaveFormatFileEnc(written.c_str(), xmlDoc, "UTF-8", 1) < 0) {
    std::filesystem::remove(written, error);
    return false;
  }
  std::filesystem::rename(written, filepath, error);
  return !error;
}
