/*
 * Finds text in a web page and selects the match, keeping its start in monDebut so that the next
 * call goes on from there in either direction. A failed search leaves that position alone.
 */
#include "app/shell/ClientRechercheWeb.h"

#include "base/text/PliageCaractere.h"
#include "base/text/UniChaine.h"
#include "platform/web/VueWeb.h"

namespace {

std::u16string EnUnites(const std::string& utf8)
{
    return std::u16string(UniChaine(utf8, UniChaine::kCodageUTF8).Vue());
}

std::string EnUtf8(const std::u16string& unites)
{
    return UniChaine(unites.data(), static_cast<int>(unites.size())).PreteCString(UniChaine::kCodageUTF8);
}

}  // namespace

std::optional<bool> ClientRechercheWeb::cherche(const std::string& texte, int direction, bool respecterCasse,
                                                bool boucle, int /*typeRecherche*/)
{
    std::u16string cherche = EnUnites(texte);
    for (char16_t& c : cherche)
        if (c == u'\'') c = u'\u2019';
    std::u16string page = EnUnites(maVue.Moteur().Texte());
    // An empty string would match at once.
    if (cherche.empty()) return false;
    if (!respecterCasse) {
        // Folding unit by unit keeps the length, so a position in the folded page is valid in the
        // original.
        for (char16_t& c : cherche) c = pliage::Minuscule(c);
        for (char16_t& c : page) c = pliage::Minuscule(c);
    }
    const bool avant = direction == 1;
    std::size_t trouve = std::u16string::npos;
    if (avant) {
        // One unit past the last start, so matches may overlap: "aa" in "aaa" is found at 0, then
        // at 1.
        const std::size_t depuis = monDebut == std::u16string::npos ? 0 : monDebut + 1;
        trouve = page.find(cherche, depuis);
        if (trouve == std::u16string::npos && boucle) trouve = page.find(cherche, 0);
    } else {
        if (monDebut != std::u16string::npos && monDebut > 0) trouve = page.rfind(cherche, monDebut - 1);
        // Before any match the backward search starts at the end, even without wrapping.
        if (trouve == std::u16string::npos && (boucle || monDebut == std::u16string::npos))
            trouve = page.rfind(cherche);
    }
    if (trouve == std::u16string::npos) return false;
    monDebut = trouve;
    const std::u16string original = EnUnites(maVue.Moteur().Texte());
    maVue.MetsSelection(EnUtf8(original.substr(trouve, cherche.size())));
    return true;
}

std::optional<std::string> ClientRechercheWeb::donneSelection()
{
    return maVue.Selection();
}

plat::ui::Vue* ClientRechercheWeb::VueDuClient()
{
    return &maVue;
}
