// The quoted-text filters of a mail host over any text and any lists of
// separators, prefixes and line ends: the input's first byte gives the
// number of list entries, each entry a piece of the input up to a NUL, then
// the rest is the text (UTF-8). Every filter ends, and none makes a text
// longer than it was.
#include <string>

#include "hostplugins/courriel/ImplInterfaceCourrielleur.h"
#include "tests/fuzz/Harnais.h"

namespace {

class Courriel : public ImplInterfaceCourrielleur {
public:
    Courriel(std::vector<std::string> separateurs, std::vector<std::string> prefixes,
             std::vector<std::string> finsDeLigne, const UniChaine& texte)
        : InterfaceCourrielleur("fuzz"), ImplInterfaceCourrielleur("fuzz"), monTexte(texte)
    {
        mesSeparateurs = std::move(separateurs);
        mesPrefixes = std::move(prefixes);
        if (!finsDeLigne.empty()) mesFinsDeLigne = std::move(finsDeLigne);
        monTexteInclus = monTexte.Vue().size() > 4 ? UniChaine(monTexte.Vue().data() + 2, 2) : UniChaine();
    }
    int DonneNombrePiecesJointes() const override { return 0; }
    UniChaine DonneTexteDuCourriel() const override { return monTexte; }
    void InitialiseInterfaceCourriel() override {}
    void MetsMotif(const UniChaine& m) { monMotifReportay = m; }

private:
    UniChaine monTexte;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille == 0) return 0;
    const std::string octets(reinterpret_cast<const char*>(donnees) + 1, taille - 1);
    std::vector<std::string> listes[3];
    std::size_t p = 0;
    for (int i = 0; i < donnees[0] % 12 && p < octets.size(); ++i) {
        std::size_t fin = octets.find('\0', p);
        if (fin == std::string::npos) fin = octets.size();
        listes[i % 3].push_back(octets.substr(p, fin - p));
        p = fin + 1;
    }
    const UniChaine texte(p < octets.size() ? octets.substr(p) : std::string(), UniChaine::kCodageUTF8);
    Courriel c(listes[0], listes[1], listes[2], texte);
    const std::size_t longueur = texte.Vue().size();
    OptionCourrielleur::eSorteTexteReportay sorte;
    c.DevineSorteTexteReportay(texte, sorte);
    FUZZ_VERIFIE(sorte == OptionCourrielleur::eAucunTexteReportay ||
                 sorte == OptionCourrielleur::eTexteReportayPrefixe);
    c.TrouveSeparateurTexteReportay(texte);
    // An indentation recognised is a tab or a run of spaces of the text.
    if (c.TrouveIndentationTexteReportay(texte)) {
        const std::u16string_view motif = c.DonneMotifReportay().Vue();
        FUZZ_VERIFIE(!motif.empty() && motif.size() <= longueur);
        FUZZ_VERIFIE(motif == u"\t" ||
                     (motif.size() >= 2 && motif.find_first_not_of(u' ') == std::u16string_view::npos));
    }
    for (int essai = 0; essai < 2; ++essai) {
        UniChaine t = texte;
        c.FiltreTexteSeparay(t);
        FUZZ_VERIFIE(t.Vue().size() <= longueur);
        t = texte;
        c.FiltreTexteLigneIndentay(t);
        FUZZ_VERIFIE(t.Vue().size() <= longueur);
        t = texte;
        c.FiltreTexteLigneChainePrefix(t);
        FUZZ_VERIFIE(t.Vue().size() <= longueur);
        t = texte;
        c.FiltreTexteReportayInclus(t);
        FUZZ_VERIFIE(t.Vue().size() <= longueur);
        t = texte;
        c.FiltreTexteEntete(t);
        FUZZ_VERIFIE(t.Vue().size() <= longueur);
        unsigned position = 0;
        c.TrouveProchainLigne(texte, c.DonneMotifReportay(), position, static_cast<unsigned>(longueur / 2));
        // Again with an empty pattern.
        c.MetsMotif(UniChaine());
    }
    FUZZ_VERIFIE(c.DonneTexteAComparer().Vue() == texte.Vue());
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    for (const std::string& s :
         {std::string("\x04-- \0> \0\n\0\r\0Bonjour,\n> cité\r\n> encore\nFrom: a@b\nSent: jeudi\n-- \nsig", 63),
          std::string("\x00Merci.\nFrom: Paul\nSent: jeudi\nLe texte.", 40), std::string("\x02\0\0\n\n\n", 6),
          std::string("\x03>\0\r\0\r\0\r>\r>\r", 13)})
        graines.emplace_back(s.begin(), s.end());
    return graines;
}
