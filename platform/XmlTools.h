#pragma once
#include <libxml/tree.h>

#include <filesystem>
#include <memory>
#include <string>

// Reading an XML resource and writing a document back over a file that exists. Nothing in the
// game calls them.
class XmlTools {
 public:
  using Document = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

  // The resource's document; a broken one is logged ("Error loading <name>:") and returned as far
  // as it could be read (possibly empty). Every call logs "<name> loaded".
  static Document loadXml(const std::string& xmlFile);
  // Replaces the content of the file at the path with the document, as UTF-8; false and nothing
  // written when no file is there.
  static bool writeXml(const std::filesystem::path& filepath, xmlDoc* xmlDoc);
};
