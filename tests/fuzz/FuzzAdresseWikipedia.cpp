// The encyclopedia work's addresses: any UTF-8 text given to the address
// classes, the title of an address and the controller's change of address.
// The classes are pure tests (an address is never both a file and an
// article), a title never holds "_", and the address kept is the HTTP form
// with straight apostrophes, set once.
#include <string>
#include <vector>

#include "base/constants/ConstantesEncyclopedie.h"
#include "dictionaries/window/CtrlWikipedia.h"
#include "tests/fuzz/Harnais.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static CtrlWikipedia ctrl(nullptr, std::string());
    const UniChaine adresse(std::string(reinterpret_cast<const char*>(donnees), taille), UniChaine::kCodageUTF8);
    const bool fichier = CtrlWikipedia::EstAdresseFichier(adresse);
    const bool article = CtrlWikipedia::EstAdresseArticle(adresse);
    CtrlWikipedia::EstAdresseInterne(adresse);
    CtrlWikipedia::EstAdresseAncre(adresse);
    // Without a mirror no address is both a file and an article.
    FUZZ_VERIFIE(!(fichier && article) || !kBaseMiroirWikipedia.EstVide());
    const UniChaine titre = CtrlWikipedia::DonneTitreAdresse(adresse);
    FUZZ_VERIFIE(!titre.Contient(UniChar('_')));

    ctrl.ChangeAdresse(adresse);
    const UniChaine gardee = ctrl.DonneAdresse();
    FUZZ_VERIFIE(!gardee.Contient(UniChar(0x2019)));
    FUZZ_VERIFIE(!ctrl.ChangeAdresse(gardee));
    ctrl.DonneTexteResultat(UniChaine(), false);
    ctrl.DonneEtiquetteMenu();
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    const std::string base = kSchemaArticleWikipedia.PreteCString(UniChaine::kCodageUTF8);
    for (const std::string& s :
         {base + "C%C3%B4te_d\xE2\x80\x99Ivoire", base + "Fichier:Chat.jpg", base + "Chat#Alimentation",
          base + "Portail:Chats:Races", std::string("wikipedia:elvorin/PageWiki.css"), std::string("%"),
          base + "%E2%80", std::string("\xC3")})
        graines.emplace_back(s.begin(), s.end());
    return graines;
}
