/*
 * Streams one export line straight to the caller's output, column by column, with no intermediate
 * string. The definition goes last and through the escaper, so it adds no raw tab or line break to
 * the line; the spelling and the kind are written as given.
 */
#include "engine/lexicon/LigneExportMot.h"

#include "base/text/FluxSortie.h"

namespace {

void Ecris(bdx::FluxSortie& flux, std::string_view texte)
{
    flux.Mets(reinterpret_cast<const unsigned char*>(texte.data()), texte.size());
}

}  // namespace

void EcrisTexteEchappe(bdx::FluxSortie& flux, const char* texte, bool xml)
{
    // A null text writes nothing; a string_view must not be built from a null pointer.
    if (texte != nullptr) EcrisTexteEchappe(flux, std::string_view(texte), xml);
}

void EcrisTexteEchappe(bdx::FluxSortie& flux, std::string_view texte, bool xml)
{
    // Works byte by byte: a, CR, LF, tab, b comes out as a\r\tb.
    for (std::size_t i = 0; i < texte.size(); ++i) {
        switch (texte[i]) {
            case '\\': Ecris(flux, "\\\\"); break;
            case '\t': Ecris(flux, "\\t"); break;
            case '\r':
                // A carriage return and the line feed after it make one end
                // of line.
                if (i + 1 < texte.size() && texte[i + 1] == '\n') ++i;
                Ecris(flux, "\\r");
                break;
            case '\n': Ecris(flux, "\\r"); break;
            case '&': Ecris(flux, xml ? "&amp;" : "&"); break;
            case '<': Ecris(flux, xml ? "&lt;" : "<"); break;
            case '>': Ecris(flux, xml ? "&gt;" : ">"); break;
            default: flux.Mets(static_cast<unsigned char>(texte[i])); break;
        }
    }
}

void EcrisLigneExportMot(bdx::FluxSortie& flux, std::string_view graphie, const char* sorte,
                         const std::function<void(bdx::FluxSortie&)>& formes,
                         const std::function<void(bdx::FluxSortie&)>& attributs, std::string_view definition)
{
    Ecris(flux, graphie);
    flux.Mets('\t');
    if (sorte != nullptr) Ecris(flux, sorte);
    // An empty function is skipped, as calling it would throw. The form fields' tabs then go
    // missing too, whereas the attribute column keeps its tab.
    if (formes) formes(flux);
    flux.Mets('\t');
    if (attributs) attributs(flux);
    flux.Mets('\t');
    EcrisTexteEchappe(flux, definition, false);
}
