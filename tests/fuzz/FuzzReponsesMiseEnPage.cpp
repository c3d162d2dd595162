// The publishing programs' replies, as the programs send them flattened: a
// text of any type read as a piece of the layout program's flat text and
// as the box-chain program's texts, a list of them read as the stories and
// boxes of a document, and a selection specifier read into positions. A
// reply that does not read is refused by its reader; the flat texts then
// serve every range within their bounds, never more characters than the
// range holds. The layout program's selection reading takes any specifier;
// the drawing program's takes the reply as the answer to each of its
// questions (a list: its items in turn).
#include <algorithm>
#include <vector>

#include "connectors/core/UtilAE.h"
#include "connectors/publishing/LecteurSelectionIllustrator.h"
#include "connectors/publishing/StoryInDesign.h"
#include "connectors/publishing/TexteurInDesign.h"
#include "connectors/publishing/TexteurQuark.h"
#include "platform/appleevents/AplatissementAE.h"
#include "platform/appleevents/DesignateursAE.h"
#include "tests/fuzz/Harnais.h"

using plat::DescripteurAE;

namespace {

// The layout program's flat text over pieces read from the reply (one,
// or each item of a list).
void LisMiseEnPage(const DescripteurAE& lu)
{
    TexteurInDesign agent;
    agent.monPourCorrecteur = true;
    std::vector<std::unique_ptr<StoryInDesign>> pieces;
    const long n = lu.EstListe() ? std::min(lu.Compte(), 64L) : 1;
    for (long k = 1; k <= n; ++k) {
        auto piece = std::make_unique<StoryInDesign>();
        try {
            agent.LisTexteElement(lu.EstListe() ? *lu.Item(k) : lu, *piece);
        } catch (...) {
            continue;
        }
        FUZZ_VERIFIE(piece->maLongueur == piece->monTexte.Longueur());
        agent.mesElements.push_back(piece.get());
        pieces.push_back(std::move(piece));
    }
    agent.CalculeFinDocument();
    const std::int32_t fin = agent.maFinDocument;
    for (std::int32_t a : {0, 1, fin / 3, fin - 1}) {
        for (std::int32_t b : {a, a + 1, fin / 2, fin, fin + 5}) {
            UniChaine t;
            agent.DonneTexteSelectionnay(a, b, t);
            FUZZ_VERIFIE(t.Longueur() <= std::max(0, b - a));
            (void)agent.DonnePosFinBoite(a);
        }
    }
    agent.mesElements.clear();
}

// The box-chain program's texts: the reply as its list of story texts,
// one story a box.
void LisBoites(const DescripteurAE& lu)
{
    TexteurQuark agent;
    agent.jeTravaillePourCorrecteur = true;
    agent.monPourCorrecteur = true;
    agent.mesTextes = lu;
    const long n = lu.EstListe() ? std::min(lu.Compte(), 64L) : 0;
    for (long k = 1; k <= n; ++k) {
        DescripteurAE texte;
        try {
            UtilAE::DonneNiemeDesc(lu, k, texte, plat::typeChar);
        } catch (...) {
            continue;
        }
        agent.mesArticles.push_back(
            {1, static_cast<int>(k), static_cast<int>(k), static_cast<std::int32_t>(texte.Donnees().size())});
    }
    agent.CalculeFinDocument();
    const std::int32_t fin = agent.maFinDocument;
    for (std::int32_t a : {0, 1, fin / 3, fin - 1}) {
        for (std::int32_t b : {a + 1, fin / 2, fin, fin + 5}) {
            UniChaine t;
            agent.DonneTexteSelectionnay(a, b, t);
            FUZZ_VERIFIE(t.Longueur() <= std::max(0, b - a));
        }
    }
    UniChaine t;
    try {
        UtilAE::LisUniChaineDesc(lu, t);
    } catch (...) {
        return;
    }
    const int longueur = t.Longueur();
    agent.ConvertisTexteLu(t);
    FUZZ_VERIFIE(t.Longueur() == longueur);
    TexteurQuark::ConvertisEspacesEcrits(t);
    FUZZ_VERIFIE(t.Longueur() == longueur);
}

// The drawing program's answers: a list gives its items in turn, anything
// else itself, to every question.
class ReponsesDessin : public LecteurSelectionIllustrator::Questions {
public:
    explicit ReponsesDessin(const DescripteurAE& lu) : monLu(lu) {}
    AEDesc Propriete(const AEDesc&, plat::OSType) override { return Suivante(); }
    AEDesc Valeur(const AEDesc&) override { return Suivante(); }
    AEDesc Compte(const AEDesc&, plat::OSType) override { return Suivante(); }

private:
    AEDesc Suivante()
    {
        const long n = monLu.EstListe() ? monLu.Compte() : 0;
        if (n <= 0) return monLu;
        const DescripteurAE* item = monLu.Item(monTour++ % n + 1);
        return item != nullptr ? *item : AEDesc();
    }

    const DescripteurAE& monLu;
    long monTour = 0;
};

void LisSelectionDessin(const DescripteurAE& lu)
{
    ReponsesDessin reponses(lu);
    const AEDesc selection =
        plat::DesignateursAE::CreeSpecObjet(plat::CodeQuatreCar("sele"), DescripteurAE(), plat::formPropertyID,
                                            DescripteurAE::Code(plat::typeType, plat::CodeQuatreCar("sele")));
    const LecteurSelectionIllustrator::Selection s = LecteurSelectionIllustrator::Lis(selection, reponses);
    FUZZ_VERIFIE(s.sorte <= LecteurSelectionIllustrator::kCadres);
    FUZZ_VERIFIE(s.cadres.size() <= LecteurSelectionIllustrator::kMaxCadres);
    FUZZ_VERIFIE(s.sorte == LecteurSelectionIllustrator::kCadres || s.cadres.empty());
    FUZZ_VERIFIE(s.debut >= 0 && s.fin >= s.debut);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille)
{
    DescripteurAE lu;
    if (!plat::AplatissementAE::Deplie(donnees, taille, lu)) return 0;
    LisMiseEnPage(lu);
    LisBoites(lu);
    std::int32_t debut = -1, fin = -1;
    TexteurQuark::LisPositionsSpec(lu, debut, fin);
    LisSelectionDessin(lu);
    // The layout program's reading of a selection, for the tools and for
    // the corrector (no host: the lengths it asks read 0).
    for (bool correcteur : {false, true}) {
        TexteurInDesign agent;
        agent.monPourCorrecteur = correcteur;
        agent.maVersion = 7;
        int id = -1, c1 = -1, r1 = -1, c2 = -1, r2 = -1;
        agent.LisSpecSelection(lu, &id, &c1, &r1, &c2, &r2);
        // Every length comes from the host.
        FUZZ_VERIFIE(agent.maFinDocument == 0);
    }
    return 0;
}

std::vector<fuzz::Octets> fuzz::GrainesFuzz()
{
    using namespace plat;
    DescripteurAE textes = DescripteurAE::Liste();
    textes.MetsItem(0, DescripteurAE::Texte(typeUTF8Text, "Le 19ème carnet."));
    textes.MetsItem(0, DescripteurAE::Texte(typeChar, "Deux\x0B lignes\xCA."));
    textes.MetsItem(0, DescripteurAE::Texte(typeUTF8Text, ""));
    const DescripteurAE document = DesignateursAE::CreeSpecObjet(CodeQuatreCar("docu"), DescripteurAE(), formName,
                                                                 DescripteurAE::Texte(typeChar, "Gazette"));
    const DescripteurAE caractere = DesignateursAE::CreeSpecObjet(CodeQuatreCar("cha "), document, formAbsolutePosition,
                                                                  DescripteurAE::Entier32(5));
    const DescripteurAE point =
        DesignateursAE::CreeSpecObjet(CodeQuatreCar("cins"), caractere, CodeQuatreCar("rele"),
                                      DescripteurAE::Code(typeEnumerated, CodeQuatreCar("prev")));
    const DescripteurAE plage = DesignateursAE::CreeSpecObjet(CodeQuatreCar("ctxt"), document, CodeQuatreCar("rang"),
                                                              DesignateursAE::CreeIntervalle(caractere, caractere));
    const DescripteurAE c1 =
        DesignateursAE::CreeSpecObjet(CodeQuatreCar("ccel"), document, formName, DescripteurAE::Texte(typeChar, "2:1"));
    const DescripteurAE c2 =
        DesignateursAE::CreeSpecObjet(CodeQuatreCar("ccel"), document, formName, DescripteurAE::Texte(typeChar, "34"));
    const DescripteurAE cellules = DesignateursAE::CreeSpecObjet(CodeQuatreCar("ccel"), document, CodeQuatreCar("rang"),
                                                                 DesignateursAE::CreeIntervalle(c1, c2));
    // The drawing program's answers: two frames selected, a group of
    // frames, a run of text.
    const DescripteurAE cadre = DesignateursAE::CreeSpecObjet(CodeQuatreCar("cTXa"), document, formAbsolutePosition,
                                                              DescripteurAE::Entier32(2));
    DescripteurAE cadres = DescripteurAE::Liste();
    cadres.MetsItem(0, cadre);
    cadres.MetsItem(0, cadre);
    DescripteurAE dessinCadres = DescripteurAE::Liste();
    dessinCadres.MetsItem(0, DescripteurAE::Texte(typeChar, "cTXa"));
    dessinCadres.MetsItem(0, cadres);
    dessinCadres.MetsItem(0, DescripteurAE::Entier32(3));
    DescripteurAE dessinGroupe = DescripteurAE::Liste();
    dessinGroupe.MetsItem(0, DescripteurAE::Texte(typeChar, "caGP"));
    dessinGroupe.MetsItem(0, cadres);
    dessinGroupe.MetsItem(0, DescripteurAE::Entier32(2));
    DescripteurAE dessinTexte = DescripteurAE::Liste();
    dessinTexte.MetsItem(0, DescripteurAE::Texte(typeChar, "ctxt"));
    dessinTexte.MetsItem(0, plage);
    dessinTexte.MetsItem(0, DescripteurAE::Entier32(4));
    dessinTexte.MetsItem(0, DescripteurAE::Entier32(-7));
    return {AplatissementAE::Aplatis(cellules),     AplatissementAE::Aplatis(textes),
            AplatissementAE::Aplatis(dessinCadres), AplatissementAE::Aplatis(dessinGroupe),
            AplatissementAE::Aplatis(dessinTexte),  AplatissementAE::Aplatis(DescripteurAE::Texte(typeUTF8Text, "été")),
            AplatissementAE::Aplatis(point),        AplatissementAE::Aplatis(plage)};
}
