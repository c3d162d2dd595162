// The texts of the words of a shown sentence on the real engine: the
// description of every word, the correction panel's alternatives, the
// senses of a word in the tooltip, the dictionary result at an offset, the
// lexicon readings, and the order of the classes under a selected prism.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/corrector/Affichage.h"
#include "app/corrector/Affiche.h"
#include "app/corrector/CtrlCorrecteur.h"
#include "app/corrector/TooltipTexte.h"
#include "app/corrector/sChoixAffiche.h"
#include "base/containers/ListeD.h"
#include "base/styled/oSTstream.h"
#include "dictionaries/InterfaceAnalex.h"
#include "engine/words/Mot.h"
#include "engine/words/contexte/typMessageDetection.h"
#include "guides/GuidesRegles.h"
#include "tests/connectors/core/CorrecteurHoteEssai.h"
#include "tests/guides/GuidesEssai.h"

namespace {

using hote_essai::CorrecteurHote;
using hote_essai::TexteExemple;

std::string UTF8(const UniChaine& u)
{
    const char* s = u.PreteCString(UniChaine::kCodageUTF8);
    return s == nullptr ? std::string() : std::string(s);
}

// Mac Roman bytes in UTF-8, every line break as '\n'.
std::string UTF8MacRoman(const char* octets, std::size_t n)
{
    std::string t = UTF8(UniChaine(std::string(octets, n), UniChaine::kCodageMacRoman));
    for (char& c : t)
        if (c == '\r') c = '\n';
    return t;
}

std::string TexteFlux(oSTstream& flux)
{
    return UTF8MacRoman(flux.DonneOctets(), static_cast<std::size_t>(flux.DonneLongueurTexte()));
}

class TextesMotsCorrecteur : public CorrecteurHote {
protected:
    void Montre(const std::string& texte)
    {
        Prepare(texte);
        ASSERT_TRUE(Attache());
        ASSERT_TRUE(AttendsFin());
        a = static_cast<Affichage*>(ctrl->mesAffichages->Debut->donnee);
        ASSERT_NE(a, nullptr);
        ASSERT_TRUE(a->EstAffichable());
    }
    // The token at an offset of the corrector's text.
    std::int16_t Jeton(std::int32_t position) const { return a->DonneJetonAPosition(position); }

    Affichage* a = nullptr;
};

TEST_F(TextesMotsCorrecteur, DescriptionDesMotsDeLExemple)
{
    Montre(TexteExemple());
    oSTstream flux(0);
    ASSERT_TRUE(a->DecrisMots(flux));
    const std::string texte = TexteFlux(flux);
    // One line per word, each line begun by a line break and a blank.
    std::vector<std::string> lignes;
    for (std::size_t debut = 0; debut < texte.size();) {
        const std::size_t fin = texte.find('\n', debut + 1);
        ASSERT_NE(fin, std::string::npos);
        if (fin > debut + 1) lignes.push_back(texte.substr(debut + 1, fin - debut - 1));
        debut = fin + 1;
    }
    int mots = 0;
    for (std::int16_t t = 0; t < a->monNbJetons; ++t) mots += a->DebuteMot(t) ? 1 : 0;
    EXPECT_EQ(static_cast<int>(lignes.size()), mots) << texte;
    // The corrected word shows its original, then the description of its
    // form.
    Analex* analex = ctrl->monInterfaceAnalex->DonneAnalex();
    ASSERT_NE(analex, nullptr);
    const auto ligne = [&lignes](const std::string& debut) {
        for (const std::string& l : lignes)
            if (l.rfind(debut, 0) == 0) return l;
        return std::string();
    };
    // The analysis settles the ordinal's gender by its noun («carnet») and
    // reads «est» as the auxiliary of «arrivé».
    EXPECT_EQ(ligne(" 19e "), " 19e [*19ème]   num. ord. «19e»,  masc. sing.") << texte;
    EXPECT_EQ(ligne(" carnet "), " carnet   n. «carnet»,  masc. sing.") << texte;
    EXPECT_EQ(ligne(" est "), " est   auxiliaire «être», ind. prés., 3e sing.") << texte;
    EXPECT_EQ(ligne(" Hier "), " Hier   adv. «hier»") << texte;
    // The lexicon's placeholder of the words it does not know is never
    // named: the form stands for it.
    EXPECT_EQ(ligne(" zibroulettes "), " zibroulettes   n. «zibroulettes»,  masc./fém., sing./plur.") << texte;
    EXPECT_EQ(texte.find("zz"), std::string::npos) << texte;
    // The word in bold, the original in the first colour.
    const std::string octets(flux.DonneOctets(), static_cast<std::size_t>(flux.DonneLongueurTexte()));
    const auto debut19 = static_cast<std::int32_t>(octets.find(" 19e ") + 1);
    bool gras = false;
    for (const Cellule* c = flux.DonneListe(oSTstream::kListeGras).Debut; c != nullptr; c = c->suivant) {
        const auto* p = static_cast<const oSTstream::Plage*>(c->donnee);
        gras = gras || (p->debut == debut19 && p->fin == debut19 + 3);
    }
    EXPECT_TRUE(gras);
}

TEST_F(TextesMotsCorrecteur, DescriptionSansAnalyse)
{
    Montre("Un mot.");
    Affichage* sans = AjoutePhraseSansAnalyse("Xq wv.");
    ASSERT_NE(sans, nullptr);
    oSTstream flux(0);
    EXPECT_FALSE(sans->DecrisMots(flux));
    EXPECT_EQ(TexteFlux(flux), "Aucune analyse n’a été trouvée pour cette phrase.");
}

TEST_F(TextesMotsCorrecteur, ChoixDuPanneauDeCorrection)
{
    Montre(TexteExemple());
    struct Cas {
        std::int32_t position;
        const char* texte;
        const char* libelle;
    } cas[] = {
        {42, "10 pm", "22 h"},
        {57, "19ème", "19e"},
        // Not offered (no correction): the word, no label, its classes.
        {73, "zibroulettes", ""},
    };
    for (const Cas& c : cas) {
        std::int16_t nb = 0;
        sChoixAffiche* t = nullptr;
        UniChaine texte;
        a->DonneChoixCorrection(Jeton(c.position), nb, t, texte);
        std::unique_ptr<sChoixAffiche[]> garde(t);
        ASSERT_EQ(nb, 1) << c.texte;
        EXPECT_EQ(UTF8(texte), c.texte);
        EXPECT_EQ(UTF8(t[0].monLibelle), c.libelle);
        EXPECT_EQ(t[0].estCourant, 0);
        if (*c.libelle == 0) {
            EXPECT_FALSE(t[0].mesClasses.EstVide());
        }
    }
    // A word without choices: nothing.
    std::int16_t nb = 5;
    sChoixAffiche* t = nullptr;
    UniChaine texte;
    a->DonneChoixCorrection(Jeton(0), nb, t, texte);
    EXPECT_EQ(nb, 0);
    EXPECT_EQ(t, nullptr);
}

TEST_F(TextesMotsCorrecteur, SensDUnMotDansLInfobulle)
{
    Montre(TexteExemple());
    Analex* analex = ctrl->monInterfaceAnalex->DonneAnalex();
    ASSERT_NE(analex, nullptr);
    // One reading: its description alone, no letter, no heading.
    const std::vector<Affichage::sSensMot> carnet = a->CollecteSens(Jeton(63));
    ASSERT_EQ(carnet.size(), 1u);
    EXPECT_EQ(carnet[0].monTexte, "carnet");
    ASSERT_EQ(carnet[0].mesPaires.size(), 1u);
    EXPECT_FALSE(carnet[0].mesPaires[0].first.empty());
    EXPECT_EQ(carnet[0].mesPaires[0].second, nullptr);  // the lexicon gives no sense
    TooltipTexte tt;
    a->EcrisSensMot(&tt, Jeton(63));
    EXPECT_EQ(tt.DonneTexteUTF8(),
              UTF8MacRoman(carnet[0].mesPaires[0].first.data(), carnet[0].mesPaires[0].first.size()));
    EXPECT_EQ(tt.DonneChoix(), -1);
    // The corrected word: its readings' texts are the corrected one.
    const std::vector<Affichage::sSensMot> numero = a->CollecteSens(Jeton(57));
    ASSERT_FALSE(numero.empty());
    EXPECT_EQ(numero[0].monTexte, "19e");

    // The tooltip's information on the word (mode 4) writes them.
    ASSERT_NE(ctrl->monTooltip, nullptr);
    ASSERT_TRUE(ctrl->MontreDetection(a, Jeton(63), false, false));
    ctrl->AfficheTooltip(4, false, nullptr, true);
    auto* bulle = dynamic_cast<TooltipTexte*>(ctrl->monTooltip);
    ASSERT_NE(bulle, nullptr);
    EXPECT_EQ(bulle->DonneTexteUTF8(), tt.DonneTexteUTF8());

    // Bad input: nothing written, nothing thrown.
    TooltipTexte vide;
    a->EcrisSensMot(&vide, -1);
    EXPECT_EQ(vide.DonneTexteUTF8(), "");
    a->EcrisSensMot(nullptr, Jeton(63));
    EXPECT_TRUE(a->CollecteSens(a->monNbJetons).empty());
}

TEST_F(TextesMotsCorrecteur, ResultatDictionnaireAUnePosition)
{
    Montre(TexteExemple());
    InterfaceAnalex interface;
    std::unique_ptr<InterfaceAnalexAbs::MotResultat> r(a->DonneMotResultat(a->maPosition + 65, &interface));
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->mot, "carnet");
    EXPECT_GT(r->noMot, 0);
    EXPECT_EQ(r->leMot, nullptr);
    EXPECT_STREQ(r->fCanon, "carnet");
    // Its number and category are those of the word's reading.
    const Affiche* item = a->DonneAffiche(a->monAnalyseCourante, Jeton(63));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(r->noCateg, static_cast<int>((item->monInfo.mots[1] >> 21) & 0xFF));
    EXPECT_EQ(r->noMot, static_cast<std::int32_t>(item->monInfo.mots[0] & 0x3FFFFF));
    // Outside the sentence or without the interface: none.
    EXPECT_EQ(a->DonneMotResultat(a->maPosition - 1, &interface), nullptr);
    EXPECT_EQ(a->DonneMotResultat(a->maPosition + a->maLongueur, &interface), nullptr);
    EXPECT_EQ(a->DonneMotResultat(a->maPosition + 65, nullptr), nullptr);
}

TEST_F(TextesMotsCorrecteur, LecturesDuLexique)
{
    Montre(TexteExemple());
    Analex* analex = ctrl->monInterfaceAnalex->DonneAnalex();
    ASSERT_NE(analex, nullptr);
    std::vector<Mot*> mots;
    a->CollecteMotsLexique(mots, analex);
    ASSERT_FALSE(mots.empty());
    int nbMots = 0;
    for (std::int16_t t = 0; t < a->monNbJetons; ++t) nbMots += a->DebuteMot(t) ? 1 : 0;
    EXPECT_LE(static_cast<int>(mots.size()), nbMots);
    bool carnet = false;
    for (const Mot* m : mots) {
        ASSERT_NE(m, nullptr);
        if (m->DonneForme() != nullptr && std::string(m->DonneForme()) == "carnet") carnet = true;
    }
    EXPECT_TRUE(carnet);
    const std::size_t avant = mots.size();
    a->CollecteMotsLexique(mots, nullptr);  // no analyser: nothing
    EXPECT_EQ(mots.size(), avant);
}

TEST_F(TextesMotsCorrecteur, ClassesSousLePrismeChoisi)
{
    Montre(TexteExemple());
    // The guides class rule 300 under the spelling errors' graphics (74),
    // rule 301 under the grammar errors' nouns (91).
    GuidesRegles guides = GuidesAuxCategories({{300, {74, 132}}, {301, {91, 142}}});
    InstalleGuidesRegles(&guides);
    typMessageDetection grammaire{};
    grammaire.monTexte = const_cast<char*>("Accord fautif.\r");
    grammaire.monNoMessage = 300;
    grammaire.maCategorie = 301;
    grammaire.maGravite = 2;
    typMessageDetection graphie = grammaire;
    graphie.monTexte = const_cast<char*>(
        "Mot mal \x8E"
        "crit.\r");  // Mac Roman
    graphie.maCategorie = 300;
    Liste detections;
    detections.AjouteFin(&grammaire);
    detections.AjouteFin(&graphie);
    std::int16_t erreurs = 2;
    sChoixMot choix;
    choix.monSouligne = a->mesChoixMots[Jeton(57)]->monSouligne;
    choix.monNbChoix = 1;
    choix.mesDetections = &detections;
    choix.mesNbErreurs = &erreurs;
    const auto classes = [&] {
        sChoixAffiche t[1]{};
        a->ResumeClasses(&choix, t, 0);
        return UTF8(t[0].mesClasses);
    };
    EXPECT_EQ(classes(), "Accord fautif. + Mot mal écrit.");
    ctrl->ChoisisPrisme(73, false, false, false);  // spelling: its graphics first
    EXPECT_EQ(classes(), "Mot mal écrit. + Accord fautif.");
    ctrl->ChoisisPrisme(90, false, false, false);
    EXPECT_EQ(classes(), "Accord fautif. + Mot mal écrit.");
    ctrl->ChoisisPrisme(204, false, false, false);  // not a detection prism
    EXPECT_EQ(classes(), "Accord fautif. + Mot mal écrit.");
    ctrl->ChoisisPrisme(70, false, false, false);
    InstalleGuidesRegles(nullptr);
    ctrl->ChoisisPrisme(73, false, false, false);  // no guides: the list order
    EXPECT_EQ(classes(), "Accord fautif. + Mot mal écrit.");
    ctrl->ChoisisPrisme(70, false, false, false);
}

TEST_F(TextesMotsCorrecteur, ChoixDuPanneauDUnEspacement)
{
    Montre("Il est venu , et il est parti.");
    std::int16_t nb = 0;
    sChoixAffiche* t = nullptr;
    UniChaine texte;
    a->DonneChoixCorrection(Jeton(7), nb, t, texte);
    std::unique_ptr<sChoixAffiche[]> garde(t);
    ASSERT_EQ(nb, 1);
    // The comma joins the word: the label is the check's proposal and the
    // span the joined word's, the blank the correction removes included
    // (the comma heads the coordination and is its own leaf under it: it is
    // shown once, still joined).
    EXPECT_EQ(UTF8(texte), "venu ,");
    EXPECT_EQ(UTF8(t[0].monLibelle), "venu,");
    EXPECT_TRUE(t[0].mesClasses.EstVide());
}

// A choices record of two choices made by hand over a shown word, each with
// its messages.
struct DeuxChoix {
    DeuxChoix(Souligne* souligne, std::vector<typMessageDetection*> premier)
    {
        for (typMessageDetection* m : premier) listes[0].AjouteFin(m);
        choix.monSouligne = souligne;
        choix.monNbChoix = 2;
        choix.mesDetections = listes;
        choix.mesNbErreurs = erreurs;
        erreurs[0] = static_cast<std::int16_t>(premier.size());
    }
    Liste listes[2];
    std::int16_t erreurs[2] = {0, 0};
    sChoixMot choix;
};

typMessageDetection Erreur(std::uint16_t numero)
{
    typMessageDetection m{};
    m.monTexte = const_cast<char*>("Erreur.\r");
    m.monNoMessage = numero;
    m.maGravite = 2;
    return m;
}

TEST_F(TextesMotsCorrecteur, ChoixDuPanneauEtendusAuMotSuivant)
{
    Montre("Il vient \xC3\xA0 la gare.");
    const std::int16_t mot = Jeton(9);
    Souligne* souligne = nullptr;  // several choices are offered without one
    sChoixMot* sien = a->mesChoixMots[mot];
    const auto panneau = [&](sChoixMot* c, std::int16_t jeton, std::vector<std::string>& libelles,
                             std::vector<int>& autres) {
        a->mesChoixMots[jeton] = c;
        std::int16_t nb = 0;
        sChoixAffiche* t = nullptr;
        UniChaine texte;
        a->DonneChoixCorrection(jeton, nb, t, texte);
        std::unique_ptr<sChoixAffiche[]> garde(t);
        libelles.clear();
        autres.clear();
        for (int k = 0; k < nb; ++k) {
            libelles.push_back(UTF8(t[k].monLibelle));
            autres.push_back(t[k].estAutreMot);
        }
        return UTF8(texte);
    };
    std::vector<std::string> libelles;
    std::vector<int> autres;
    // A joining error (341) reaches the next word: the span and each label
    // hold it too, and a span never replaces by another word.
    typMessageDetection jonction = Erreur(341);
    DeuxChoix j(souligne, {&jonction});
    EXPECT_EQ(panneau(&j.choix, mot, libelles, autres), "à la");
    EXPECT_EQ(libelles, (std::vector<std::string>{"à la", "à la"}));
    EXPECT_EQ(autres, (std::vector<int>{0, 0}));
    // Number 52 marks the alternatives as other words.
    typMessageDetection autre = Erreur(52);
    DeuxChoix b(souligne, {&autre});
    EXPECT_EQ(panneau(&b.choix, mot, libelles, autres), "à");
    EXPECT_EQ(libelles, (std::vector<std::string>{"à", "à"}));
    EXPECT_EQ(autres, (std::vector<int>{1, 1}));
    a->mesChoixMots[mot] = sien;
    // The last word has no next word: its span stays.
    const std::int16_t point = Jeton(18);
    sChoixMot* sienPoint = a->mesChoixMots[point];
    typMessageDetection finale = Erreur(343);
    DeuxChoix f(souligne, {&finale});
    EXPECT_EQ(panneau(&f.choix, point, libelles, autres), ".");
    a->mesChoixMots[point] = sienPoint;
}

}  // namespace
