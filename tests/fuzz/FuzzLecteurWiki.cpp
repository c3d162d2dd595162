// The encyclopedia page builder on any page text and address: the input is
// split at its first two NUL bytes into a page, an address and an article
// title. Each operation answers a page or nothing, never reads outside its
// strings, and the head insertion keeps the page around its block.
#include <string>
#include <vector>

#include "plugins/LecteurWiki/LecteurWiki.h"
#include "tests/fuzz/Harnais.h"

namespace {

const std::string kPrefixe = "http://fr.wikipedia.org/wiki/Fichier:";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    static const bool pret = (lecteurwiki::ChargeRessources(ELVORIN_RESSOURCES_LECTEUR_WIKI), true);
    static_cast<void>(pret);
    const std::string entree(reinterpret_cast<const char*>(donnees), taille);
    const size_t nul1 = entree.find('\0');
    const std::string page = entree.substr(0, nul1);
    const size_t nul2 = nul1 == std::string::npos ? std::string::npos : entree.find('\0', nul1 + 1);
    const std::string adresse =
        nul1 == std::string::npos ? kPrefixe + "Chat.svg" : entree.substr(nul1 + 1, nul2 - nul1 - 1);
    const std::string titre = nul2 == std::string::npos ? std::string() : entree.substr(nul2 + 1);

    const std::string image = lecteurwiki::CreePageImage(page, adresse, kPrefixe, titre);
    FUZZ_VERIFIE(image.rfind("<!DOCTYPE html", 0) == 0);
    FUZZ_VERIFIE(image.find("</html>\n") != std::string::npos);

    const bool exclue = lecteurwiki::EstPageExclue(page);
    static_cast<void>(exclue);

    std::string avecEntete;
    if (lecteurwiki::InsereDansEntete(page, adresse, avecEntete)) {
        const std::string& bloc = lecteurwiki::BlocEntete();
        FUZZ_VERIFIE(avecEntete.size() == page.size() - 7 + bloc.size());
        const size_t ici = avecEntete.find(bloc);
        FUZZ_VERIFIE(ici != std::string::npos);
        FUZZ_VERIFIE(avecEntete.compare(0, ici, page, 0, ici) == 0);
    } else {
        FUZZ_VERIFIE(page.find("<head>") == std::string::npos ||
                     page.find("</head>", page.find("<head>")) == std::string::npos);
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    const std::string cas[] = {
        "<html><head><title>Maison</title></head><body><a href=\"/wiki/Portail:Pornographie\">p</a></body></html>",
        std::string("<td class=\"filehistory-selected\"><a href=\"//upload.wikimedia.org/wikipedia/commons/a/ab/"
                    "D.svg\">1 juin</a></td><td></td><td>1\xC2\xA0"
                    "024 \xC3\x97 768</td><td>Ana</td>") +
            '\0' + kPrefixe + "D.svg" + '\0' + "Chat",
        std::string("<td class=filehistory-selected><a href=\"x") + '\0' + "h" + '\0',
        "<head></head>\xff\xfe Portail:Sexualit%C3%A9_et_sexologie",
        "",
    };
    for (const std::string& s : cas) graines.emplace_back(s.begin(), s.end());
    return graines;
}
