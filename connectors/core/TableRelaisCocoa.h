#pragma once
// The function table of the built-in text-relay plug-in "RelaisCocoa.plugin"
// as its agent (TexteurPlugin) calls it: after the reserved entry and the
// three reference-counting entries, fourteen entries that each take the
// interface itself and the host text's connection identifier (UTF-8,
// NUL-terminated, under 256 bytes) first and send the message of the same
// name of the text-host protocol to the text server of that identifier.
// Plain C types only: the plug-in is a shared object of its own.
//
// Also the names of those messages between processes and the service this
// process offers the plug-in to reach its own hosts ("!!local!!-" ones).

#include <cstdint>

#include "platform/plugins/InterfacePlugin.h"

class TexoProtoTexteur;

extern "C" {

struct TableRelaisCocoa {
    void* reserve;
    std::int32_t (*demandeInterface)(void* moi, OctetsUUIDPlugin interface, void** resultat);
    std::uint32_t (*ajouteReference)(void* moi);
    std::uint32_t (*retireReference)(void* moi);
    // The length in UTF-16 units; negative on failure.
    std::int32_t (*textLength)(void* moi, const char* id);
    bool (*selectionStart)(void* moi, const char* id, std::int32_t* debut, std::int32_t* fin);
    // The UTF-8 text of [debut, fin), cut to taille - 1 bytes (before a
    // character, never inside one) and NUL-terminated in the tampon;
    // *besoin: its full length plus one.
    bool (*textRangeFrom)(void* moi, const char* id, std::int32_t debut, std::int32_t fin, std::int32_t taille,
                          std::int32_t* besoin, char* tampon);
    bool (*selectTextRangeFrom)(void* moi, const char* id, std::int32_t debut, std::int32_t fin);
    bool (*replaceTextRangeFrom)(void* moi, const char* id, std::int32_t debut, std::int32_t fin, const char* texte);
    bool (*makeSelectionVisible)(void* moi, const char* id);
    bool (*bringWindowToFront)(void* moi, const char* id);
    bool (*bringAppToFront)(void* moi, const char* id);
    bool (*texteurMeurt)(void* moi, const char* id);
    bool (*synchroFinie)(void* moi, const char* id);
    bool (*texteModifieDepuisSynchro)(void* moi, const char* id, std::int32_t* modifie);
    // -1 when the position lies in no frame (or on failure).
    std::int32_t (*posFinBoite)(void* moi, const char* id, std::int32_t position);
    bool (*setExclureTexteRepris)(void* moi, const char* id, bool exclure);
    bool (*finaliseEdition)(void* moi, const char* id);
};

// What the process offers the plug-in under kServiceTexteursLocaux.
struct ServiceTexteursLocaux {
    // The host of this process registered under the identifier; null for
    // any other.
    TexoProtoTexteur* (*cherche)(const char* id);
};
}

namespace relais {

inline constexpr const char* kTypePlugin = "6CA60C57-BD83-11D9-96F2-000D935563B0";
inline constexpr const char* kInterfaceTexteur = "79C25C3D-82DE-4831-ADF6-F59637B960ED";
inline constexpr const char* kServiceTexteursLocaux = "TexteursLocaux";
// The entries after the reference-counting ones.
inline constexpr int kNbEntrees = 14;
// The longest identifier, in bytes (NUL excluded).
inline constexpr int kTailleMaxIdentifiant = 255;
// The largest text a read may ask for.
inline constexpr std::int32_t kTailleMaxTexte = 64 * 1024 * 1024;

// The messages to a text server in another process, the entries' names.
// Positions are 32-bit integers; texts cross as UTF-16; the answers of the
// success flags are booleans.
inline constexpr const char* kTextLength = "textLength";
inline constexpr const char* kSelectionStart = "selectionStart:end:";
inline constexpr const char* kTextRangeFrom = "textRangeFrom:to:";
inline constexpr const char* kSelectTextRangeFrom = "selectTextRangeFrom:to:";
inline constexpr const char* kReplaceTextRangeFrom = "replaceTextRangeFrom:to:with:";
inline constexpr const char* kMakeSelectionVisible = "makeSelectionVisible";
inline constexpr const char* kBringWindowToFront = "bringWindowToFront";
inline constexpr const char* kBringAppToFront = "bringAppToFront";
inline constexpr const char* kTexteurMeurt = "texteurMeurt";
inline constexpr const char* kSynchroFinie = "synchroFinie";
inline constexpr const char* kTexteModifieDepuisSynchro = "texteModifieDepuisSynchro";
inline constexpr const char* kPosFinBoite = "posFinBoite:";
inline constexpr const char* kSetExclureTexteRepris = "setExclureTexteRepris:";
inline constexpr const char* kFinaliseEdition = "finaliseEdition";

}  // namespace relais
