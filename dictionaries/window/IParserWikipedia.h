#pragma once
// The binary form of the encyclopedia page builder, a plug-in of the
// application ("LecteurWiki.plugin"): its type, factory and interface
// identifiers and its function table. Texts cross as NUL-terminated UTF-8
// strings; a page the builder returns is a new array (new[]) that the caller
// frees with delete[].

#include <cstdint>

#include "platform/plugins/InterfacePlugin.h"

extern "C" {

struct TableParserWikipedia {
    TableBasePlugin base;
    // The image description page rebuilt as our own page: never null.
    char* (*creePageImage)(void* instance, const char* page, const char* adresse, const char* prefixe,
                           const char* titre);
    // The page is tied to an excluded portal.
    bool (*estPageExclue)(void* instance, const char* page);
    // The page with our head block in place of its "</head>"; null when it
    // has no "<head>" or no "</head>" after it.
    char* (*insereDansEntete)(void* instance, const char* page, const char* adresse);
};
}

inline constexpr const char* kTypeParserWikipedia = "82B99043-4642-4986-823E-F7764821869F";
inline constexpr const char* kFabriqueParserWikipedia = "B0D95A2D-8215-4D3D-8378-A868AD71413B";
inline constexpr const char* kInterfaceParserWikipedia = "C015E671-1FAA-464F-9F01-B24DA12C90AA";
inline constexpr const char* kNomPluginLecteurWiki = "LecteurWiki.plugin";
