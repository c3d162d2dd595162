// The English lexicon file: the input is the file. A file that loads keeps
// exactly the tree and data it announces; walking its records, reading any
// trait list in it and walking its tree exactly and tolerantly stay inside
// the loaded bytes. The input is also read as a bare trait list.
#include <string>

#include "engine/framework/DonneesZaduzoduA.h"
#include "engine/framework/IterTraitsAnglais.h"
#include "engine/framework/LecteurTRIE.h"
#include "engine/lexicon/generateur/EcrivainZaduzoduA.h"
#include "tests/fuzz/Harnais.h"

namespace {

uint32_t GrandBoutiste(const uint8_t* p)
{
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

struct Compte {
    const DonneesZaduzoduA* donnees;
    int mots = 0;
};

void Recois(void* contexte, const MotTrouveTRIE& mot)
{
    auto* c = static_cast<Compte*>(contexte);
    FUZZ_VERIFIE(mot.debutMot <= mot.finMot);
    FUZZ_VERIFIE(mot.octet <= DonneesZaduzoduA::kDerniereTerminale);
    // What a reader of the record may ask for.
    c->donnees->DonneCategorieEntree(mot.valeur);
    c->donnees->EstEntreeLexie(false, mot.valeur);
    uint32_t position = 0;
    c->donnees->PasseEntree(position, mot.valeur);
    FUZZ_VERIFIE(position <= c->donnees->DonneTailleDonnees());
    ++c->mots;
}

void LisListe(const uint8_t* debut, const uint8_t* fin)
{
    IterTraitsAnglais it(debut, fin);
    uint16_t code = 0;
    uint16_t valeur = 0;
    const char* texte = nullptr;
    while (it.Suivant(&code, &valeur, &texte)) {
        FUZZ_VERIFIE(code != 0);
        if (texte != nullptr) {
            FUZZ_VERIFIE(reinterpret_cast<const uint8_t*>(texte) >= debut &&
                         reinterpret_cast<const uint8_t*>(texte) < fin);
        }
        FUZZ_VERIFIE(it.DonnePosition() != nullptr && it.DonnePosition() <= fin);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    LisListe(donnees, donnees + taille);

    DonneesZaduzoduA d;
    if (!d.ChargeOctets(donnees, taille)) {
        FUZZ_VERIFIE(d.EstVide() && d.DonneRacine() == 0);
        return 0;
    }
    const uint32_t s = GrandBoutiste(donnees);
    FUZZ_VERIFIE(s >= 4 && s % 4 == 0 && d.DonneNbEntrees() == s / 4 - 1);
    FUZZ_VERIFIE(d.DonneTailleDonnees() == GrandBoutiste(donnees + 4 + s));
    FUZZ_VERIFIE(8 + static_cast<size_t>(s) + d.DonneTailleDonnees() <= taille);

    uint32_t position = 0;
    FUZZ_VERIFIE(d.ParcoursEntrees(position) == d.DonneTailleDonnees());
    FUZZ_VERIFIE(position <= d.DonneTailleDonnees() || d.DonneTailleDonnees() == 0);
    const uint8_t* base = d.DonneDonnees();
    for (uint32_t o = 0; o < d.DonneTailleDonnees() && o < 64; ++o) LisListe(base + o, base + d.DonneTailleDonnees());

    Compte compte{&d};
    LecteurTRIE lecteur(&compte);
    lecteur.DefinisArbre(d.DonneRacine(), d.DonneEntrees(), d.DonneNbEntrees());
    lecteur.DefinisReceveur(Recois);
    for (const std::string texte : {"house", "abc", "a-b c", ""}) {
        lecteur.Cherche(texte.data(), static_cast<int>(texte.size()));
        lecteur.ChercheApproximatif(texte.data(), static_cast<int>(texte.size()));
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    std::vector<Octets> graines;
    EcrivainZaduzoduA ecrivain;
    const int maison = ecrivain.AjouteMot("house");
    ecrivain.AjouteForme("houses", maison);
    ecrivain.AjouteMot("abc");
    ecrivain.AjouteMot("London");
    graines.push_back(ecrivain.Ecris());
    // The root alone and no data.
    graines.push_back({0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0});
    return graines;
}
