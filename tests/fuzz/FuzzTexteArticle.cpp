// The article frame's readers of outside texts: the running-text writer
// (texts of the dictionary data, with their markup), the words of a text,
// cutting a marked-up text, the link readers (links clicked in a page) and
// the pool of gloss texts. The first byte chooses the limit of the cut and
// the marking options; the rest, read as UTF-8, is the text.
#include <string>
#include <vector>

#include "dictionaries/articles/XMLGenerateurOuvrage.h"
#include "dictionaries/articles/glosses/ReserveTextesGloses.h"
#include "tests/dictionaries/InterfaceAnalexVide.h"
#include "tests/fuzz/Harnais.h"

namespace {

class Generateur : public XMLGenerateurOuvrage {
public:
    void Marque(bool masquer, bool entier)
    {
        struct Interface : InterfaceAnalexVide {
            void DonneFormes(const MotResultat&, std::set<UniChaine>& formes) override
            {
                for (const char* f : {"a", "le", "<b>", "&amp;", "pomme", "é"})
                    formes.insert(UniChaine(f, UniChaine::kCodageUTF8));
            }
        } interface;
        InterfaceAnalexAbs::MotResultat r;
        MetsFormesDesMots(&interface, {&r}, masquer);
        MetsMotEntier(entier);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    if (taille == 0) return 0;
    const int limite = donnees[0] & 0x3F;
    const std::string octets(reinterpret_cast<const char*>(donnees + 1), taille - 1);
    const UniChaine texte(octets, UniChaine::kCodageUTF8);
    const int n = texte.Longueur();

    for (const PorteeMot& m : XMLGenerateurOuvrage::DonneMotsDuTexte(texte))
        FUZZ_VERIFIE(0 <= m.debut && m.debut < m.fin && m.fin <= n);

    Generateur g;
    g.Marque((donnees[0] & 0x40) != 0, (donnees[0] & 0x80) != 0);
    UniChaine sortie;
    int nb = -1;
    g.EcrisTexte(texte, sortie, &nb, true, (donnees[0] & 0x01) != 0);
    FUZZ_VERIFIE(nb >= 0 && nb <= n);

    // The cut keeps a prefix and closes at most the tags it opened.
    UniChaine coupe = texte;
    XMLGenerateurOuvrage::TronqueTexteBalise(coupe, limite);
    if (limite >= n) FUZZ_VERIFIE(coupe == texte);
    // A prefix and closings of the tags it opened: a tag of L units ("<b>",
    // L >= 3) is closed in L + 1 at most ("</b>"), so the closings hold at
    // most four thirds of the text.
    FUZZ_VERIFIE(3 * static_cast<long>(coupe.Longueur()) <= 7L * n);

    (void)XMLGenerateurOuvrage::DonneTypeLien(texte);
    FUZZ_VERIFIE(XMLGenerateurOuvrage::DonneNoMotVedette(texte) <= 999999999);
    FUZZ_VERIFIE(XMLGenerateurOuvrage::DonneNoCategHomographe(texte) <= 999999999);
    FUZZ_VERIFIE(XMLGenerateurOuvrage::DonneMotHomographe(texte).Longueur() <= n);
    FUZZ_VERIFIE(XMLGenerateurOuvrage::DonneTexteGuide(texte).Longueur() <= n);
    (void)XMLGenerateurOuvrage::DonneNoArticleGuide(texte);
    (void)XMLGenerateurOuvrage::DonneNoRegleGuide(texte);
    (void)XMLGenerateurOuvrage::DonneMotClique(texte);
    (void)XMLGenerateurOuvrage::DonnePageWikipedia(texte);

    // The same bytes as a gloss pool: every offset gives a text inside it.
    if (donnees[0] == 0) {
        const ReserveTextesGloses reserve(std::vector<char>(donnees, donnees + taille));
        for (uint32_t d = 0; d <= taille; ++d) {
            const char* t = reserve.DonneTexte(d);
            FUZZ_VERIFIE(t != nullptr);
            if (*t != '\0') FUZZ_VERIFIE(d < taille);
        }
    }
    return 0;
}

namespace fuzz {

std::vector<Octets> GrainesFuzz()
{
    const auto graine = [](uint8_t tete, const std::string& texte) {
        Octets o{tete};
        o.insert(o.end(), texte.begin(), texte.end());
        return o;
    };
    return {
        graine(7, "<i>un deux trois</i>"),
        graine(0x86, "une pomme & <b>le</b> a <br /> <i unclosed"),
        graine(0x41, "versvedette_12_3_chat"),
        graine(2, "homographe_99999999999999_1_x"),
        graine(0, std::string("\0qui r\xC3\xA9"
                              "agit\0fin",
                              14)),
    };
}

}  // namespace fuzz
