#pragma once
// What the article tests share: texts in and out as UTF-8, and the
// well-formedness of a whole article under libxml2.

#include <libxml/parser.h>

#include <string>

#include "base/text/UniChaine.h"

namespace article_essai {

inline std::string Utf8(const UniChaine& s)
{
    return s.PreteCString(UniChaine::kCodageUTF8);
}

inline UniChaine U(const char* utf8)
{
    return UniChaine(utf8, UniChaine::kCodageUTF8);
}

inline bool BienForme(const std::string& xml)
{
    xmlDocPtr doc = xmlReadMemory(xml.data(), static_cast<int>(xml.size()), "article.xml", nullptr,
                                  XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (doc == nullptr) return false;
    xmlFreeDoc(doc);
    return true;
}

}  // namespace article_essai
