#pragma once
// The text export of the personal dictionary, one word a line: the line's
// layout and the definition's escapes, shared by the engine word's writer
// (LexieU::EcrisLigneExport) and the editor's record writer.

#include <functional>
#include <string_view>

namespace bdx {
class FluxSortie;
}

// Writes a definition for the exports: a backslash doubled, a tab as "\t",
// a line feed, a carriage return or both as "\r"; with `xml`, "&", "<" and
// ">" as their entities.
void EcrisTexteEchappe(bdx::FluxSortie& flux, const char* texte, bool xml);
void EcrisTexteEchappe(bdx::FluxSortie& flux, std::string_view texte, bool xml);
// One line of the personal dictionary's text export (the caller ends the
// line): the written form, a tab, the kind's name, the four form fields
// that `formes` writes (each preceded by a tab), a tab, the attribute
// keywords that `attributs` writes, a tab and the escaped definition. The
// engine word and the editor's word record both write their lines here, so
// the two exports cannot drift apart.
void EcrisLigneExportMot(bdx::FluxSortie& flux, std::string_view graphie, const char* sorte,
                         const std::function<void(bdx::FluxSortie&)>& formes,
                         const std::function<void(bdx::FluxSortie&)>& attributs, std::string_view definition);
