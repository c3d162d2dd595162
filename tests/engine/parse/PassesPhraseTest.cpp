#include "engine/parse/PassesPhrase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/containers/Liste.h"
#include "engine/parse/ServicesAnalyseur.h"
#include "tests/engine/parse/ArbreExamenEssai.h"
#include "tests/engine/words/MotEssai.h"

namespace {

// What the fixture passes saw, in order.
struct Trace {
    std::vector<std::string> passes;
    std::vector<int> drapeaux;             // flag of every node-pass call
    std::vector<int> drapeauxAntecedents;  // flag of every antecedent-pass call
    std::vector<Mot*> motsFinaux;
    std::vector<int> octets;
    std::vector<int> drapeauxFonctions;  // flag of the function-keyed passes
    int fonctions1 = 0;
    bool changeAntecedents = false;
    Liste* anaphoresVues = nullptr;
    std::vector<std::pair<SArbre*, uint16_t>> combinaisons;
    std::vector<SArbre*> explications;
    std::vector<std::pair<SArbre*, bool>> numeraux;
    uint8_t reforme[2] = {0, 0};
    std::vector<SArbre*> numerauxLus;
    const uint8_t* presentes = nullptr;
    bool marque57 = false;
};
Trace* gTrace = nullptr;

void NoteNom(const char* nom)
{
    if (gTrace->passes.empty() || gTrace->passes.back() != nom) gTrace->passes.push_back(nom);
}
void NotePasse(const char* nom, bool passe)
{
    NoteNom(nom);
    gTrace->drapeaux.push_back(passe ? 1 : 0);
}

PassesPhrase PassesEnregistreuses()
{
    PassesPhrase p;
    p.noeudPremierePasse = [](SArbre*, const typCadreNoeud*, bool f) { NotePasse("premiere", f); };
    p.noeudSecondePasse = [](SArbre*, const typCadreNoeud*, bool f) { NotePasse("seconde", f); };
    p.noeudDernierePasse = [](SArbre*, const typCadreNoeud*, bool f) { NotePasse("derniere", f); };
    p.reglesDeFonctions1 = [](SArbre*, const uint8_t* presentes, bool f) {
        ++gTrace->fonctions1;
        gTrace->marque57 = presentes[57] != 0;
        NoteNom("fonctions1");
        gTrace->drapeauxFonctions.push_back(f ? 1 : 0);
    };
    p.reglesDeFonctions2 = [](SArbre*, const uint8_t*, bool f) {
        NoteNom("fonctions2");
        gTrace->drapeauxFonctions.push_back(f ? 1 : 0);
    };
    p.resoutAntecedents = [](SArbre*, const typCadreNoeud*, bool f, EnregistrementAntecedents* e) {
        gTrace->anaphoresVues = DonneAnaphoresPasseCourante();
        if (gTrace->changeAntecedents) e->change = true;
        NoteNom("antecedents");
        gTrace->drapeauxAntecedents.push_back(f ? 1 : 0);
    };
    p.phraseEntiere = [](SArbre*) { NoteNom("phrase"); };
    p.codeRelation = [](SArbre*, bool precede) -> uint16_t { return precede ? 7 : 3; };
    p.verifieCombinaisonMots = [](Mot*, SArbre*, SArbre* fils, Mot*, uint16_t code) {
        gTrace->combinaisons.emplace_back(fils, code);
    };
    p.expliqueCombinaison = [](SArbre*, SArbre* fils) { gTrace->explications.push_back(fils); };
    p.signaleNumeral = [](SArbre* n, bool joint) { gTrace->numeraux.emplace_back(n, joint); };
    p.codeReforme = [](int rang) { return gTrace->reforme[rang]; };
    p.verifieMotFinal = [](Mot* m, Mot*, Mot*) {
        NoteNom("mots");
        gTrace->motsFinaux.push_back(m);
    };
    p.verifieNoeudFinal = [](const typCadreNoeud*, Mot*, Mot*, Mot*, uint8_t octet) {
        gTrace->octets.push_back(octet);
    };
    return p;
}

class PassesPhraseEssai : public ArbreExamenEssai {
protected:
    PassesPhraseEssai() : passes(PassesEnregistreuses())
    {
        gTrace = &trace;
        InstallePassesPhrase(&passes);
    }
    ~PassesPhraseEssai() override
    {
        InstallePassesPhrase(nullptr);
        gTrace = nullptr;
    }
    // The word pass over `droite` with `gauche` on its left, marked with
    // indicator 0x20000 (attached to the word after it); the cursors after.
    CurseursMots PasseAttacheeAuSuivant(Mot* droite, Mot* gauche)
    {
        gauche->MetsIndicateurs(0x20000, true);
        SArbre* n = Lie(FeuilleDe(droite), FeuilleDe(gauche), 110);
        CurseursMots c;
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        n->ParcourtMotsDeDroiteAGauche(&cadre, reinterpret_cast<ValeurArbre>(&c));
        return c;
    }
    // A noun with a determiner on its left and an adjective on its right,
    // under a verb: words 0 1 2 3.
    SArbre* Phrase(uint8_t poids)
    {
        SArbre* nom = Lie(Lie(Feuille(45, 2, 3), Feuille(53, 1, 2), 110), Feuille(51, 3, 4), 137);
        SArbre* racine = Lie(Feuille(151, 0, 1), nom, 74);
        racine->MetsPoids(poids);
        return racine;
    }

    Trace trace;
    PassesPhrase passes;
};

TEST_F(PassesPhraseEssai, LesPassesSuiventLOrdreFixe)
{
    SArbre* r = Phrase(60);
    std::unique_ptr<Liste> anaphores;
    AppliqueReglesPhrase(r, true, &anaphores, nullptr);
    const std::vector<std::string> attendu{"premiere",   "seconde", "fonctions1", "antecedents",
                                           "fonctions2", "phrase",  "derniere",   "mots"};
    EXPECT_EQ(trace.passes, attendu);
    ASSERT_NE(anaphores, nullptr);
    EXPECT_EQ(trace.anaphoresVues, anaphores.get());
    EXPECT_EQ(DonneAnaphoresPasseCourante(), nullptr);
}

// Weight 28 or less, or an incomplete analysis: every pass with the flag
// clear; weight 29 and complete: set.
TEST_F(PassesPhraseEssai, DrapeauSelonPoidsEtCompletude)
{
    struct Cas {
        uint8_t poids;
        bool complet;
        int drapeau;
    };
    for (const Cas& c : {Cas{28, true, 0}, Cas{29, true, 1}, Cas{29, false, 0}, Cas{200, true, 1}}) {
        trace.drapeaux.clear();
        trace.octets.clear();
        std::unique_ptr<Liste> anaphores;
        AppliqueReglesPhrase(Phrase(c.poids), c.complet, &anaphores, nullptr);
        ASSERT_FALSE(trace.drapeaux.empty());
        for (int d : trace.drapeaux) EXPECT_EQ(d, c.drapeau) << int(c.poids);
        for (int o : trace.octets) EXPECT_EQ(o, c.drapeau) << int(c.poids);
        for (int d : trace.drapeauxFonctions) EXPECT_EQ(d, c.drapeau) << int(c.poids);
        trace.drapeauxFonctions.clear();
        ASSERT_FALSE(trace.drapeauxAntecedents.empty());
        for (int d : trace.drapeauxAntecedents) EXPECT_EQ(d, c.drapeau) << int(c.poids);
        trace.drapeauxAntecedents.clear();
    }
}

// Below a node with mark bit 33 the flag handed to the node passes is 0;
// the antecedent pass follows the second mark word instead.
TEST_F(PassesPhraseEssai, MarqueSansOctetEffaceLeDrapeauDessous)
{
    SArbre* r = Phrase(60);
    r->MetsMarques(SArbre::kMarqueSansOctet);
    std::unique_ptr<Liste> anaphores;
    AppliqueReglesPhrase(r, true, &anaphores, nullptr);
    ASSERT_FALSE(trace.drapeaux.empty());
    for (int d : trace.drapeaux) EXPECT_EQ(d, 0);
    ASSERT_FALSE(trace.drapeauxAntecedents.empty());
    for (int d : trace.drapeauxAntecedents) EXPECT_EQ(d, 1);
}

TEST_F(PassesPhraseEssai, ReglesDeFonctionsRejoueesSeulementSiLesAntecedentsChangent)
{
    for (bool change : {false, true}) {
        trace.fonctions1 = 0;
        trace.changeAntecedents = change;
        std::unique_ptr<Liste> anaphores;
        EnregistrementAntecedents e;
        AppliqueReglesPhrase(Phrase(60), true, &anaphores, &e);
        EXPECT_EQ(trace.fonctions1, change ? 2 : 1);
        EXPECT_EQ(e.change, change);
    }
}

// A function found only below a child that kept its parent's span is marked;
// function codes from 300 up are ignored.
TEST_F(PassesPhraseEssai, FonctionsPresentesSousUnFilsSansEtendue)
{
    SArbre* groupe = Lie(Feuille(45, 2, 3), Feuille(51, 3, 4), 57);
    SArbre* r = Lie(Feuille(151, 0, 1), groupe, 74, 2);
    ASSERT_TRUE(r->DonneEntrees()[0].A(typFils::kSansEtendue));
    uint8_t presentes[kNbFonctionsPresentes + 8] = {};
    MarqueFonctionsPresentes(r, presentes);
    EXPECT_EQ(presentes[74], 1);
    EXPECT_EQ(presentes[57], 1);
    EXPECT_EQ(presentes[137], 0);

    SArbre* hors = Lie(Feuille(151, 0, 1), Feuille(45, 1, 2), 305);
    uint8_t garde[kNbFonctionsPresentes + 8] = {};
    MarqueFonctionsPresentes(hors, garde);
    for (uint8_t b : garde) EXPECT_EQ(b, 0);

    std::unique_ptr<Liste> anaphores;
    AppliqueReglesPhrase(r, true, &anaphores, nullptr);
    EXPECT_TRUE(trace.marque57);
}

// Entries with 0x4: the relation code from the child and the order; 0x8
// gives the explanation instead of the word check; no entry under 0x100.
TEST_F(PassesPhraseEssai, CombinaisonsReconnues)
{
    SArbre* adj = Feuille(51, 3, 4);
    SArbre* det = Feuille(53, 1, 2);
    SArbre* nom = Lie(Lie(Feuille(45, 2, 3), det, 110, 0, true), adj, 137, 0, true, true);
    SArbre* cache = Feuille(35, 5, 6);
    SArbre* sousCache = Lie(cache, Feuille(35, 4, 5), 18, 0, true);
    SArbre* r = Lie(Lie(Feuille(151, 0, 1), nom, 74, 0, true), sousCache, 60, 2, true);
    const typCadreNoeud cadre{nullptr, r, 0, 0};
    VerifieCombinaisonsReconnues(r, &cadre);
    ASSERT_EQ(trace.combinaisons.size(), 3u);
    EXPECT_EQ(trace.combinaisons[0].first, nom);
    EXPECT_EQ(trace.combinaisons[0].second, 7);  // the verb precedes its object
    EXPECT_EQ(trace.combinaisons[1].first, det);
    EXPECT_EQ(trace.combinaisons[1].second, 3);  // the determiner comes first
    EXPECT_EQ(trace.combinaisons[2].first, sousCache);
    ASSERT_EQ(trace.explications.size(), 1u);
    EXPECT_EQ(trace.explications[0], adj);
}

TEST_F(PassesPhraseEssai, PrecedeCompareLesMotsNoyaux)
{
    SArbre* a = Feuille(45, 2, 3);
    EXPECT_TRUE(SArbre::Precede(a, Feuille(51, 3, 4)));
    EXPECT_TRUE(SArbre::Precede(a, Feuille(51, 5, 6)));
    EXPECT_FALSE(SArbre::Precede(a, Feuille(53, 1, 2)));
    EXPECT_FALSE(SArbre::Precede(a, Feuille(53, 2, 3)));
}

// "vingt et un" style chain: only the first chain child that does not follow
// its governor takes the flag (joined variants); every other part gets 256.
TEST_F(PassesPhraseEssai, ChaineNumeraleUnSeulDrapeau)
{
    Mot* gauche1 = MotDe(69, 0, 1);
    Mot* gauche2 = MotDe(69, 1, 2);
    Mot* tete = MotDe(69, 2, 3);
    Mot* droite = MotDe(69, 3, 4);
    SArbre* n = Lie(Lie(Lie(FeuilleDe(tete), FeuilleDe(gauche2), 14), FeuilleDe(gauche1), 152), FeuilleDe(droite), 186);
    const typCadreNoeud cadre{nullptr, n, 0, 0};
    n->VerifieNumeraux(&cadre, 1);
    EXPECT_TRUE(gauche1->AVariante64());
    EXPECT_TRUE(gauche1->AVariante4096());
    EXPECT_FALSE(gauche1->AIndicateurs(256));
    for (Mot* m : {gauche2, tete, droite}) {
        EXPECT_TRUE(m->AIndicateurs(256));
        EXPECT_FALSE(m->AVariante64());
    }
    // No spelling-reform mode: no check.
    EXPECT_TRUE(trace.numeraux.empty());
}

// The numeral pass goes on below a node through its non-chain children only.
TEST_F(PassesPhraseEssai, PasseNumeraleDescendParLesAutresFonctions)
{
    Mot* num = MotDe(76, 1, 2);
    Mot* partie = MotDe(69, 0, 1);
    SArbre* groupe = Lie(FeuilleDe(num), FeuilleDe(partie), 14);
    SArbre* r = Lie(Feuille(45, 2, 3), groupe, 110);
    const typCadreNoeud cadre{nullptr, r, 0, 0};
    r->VerifieNumeraux(&cadre, 1);
    EXPECT_TRUE(partie->AVariante64());
    EXPECT_TRUE(num->AIndicateurs(256));
}

// Reform mode 1: a part whose state differs from its initial state after the
// switch to the joined form raises the numeral detection.
TEST_F(PassesPhraseEssai, ModeReforme1JoindLesParties)
{
    trace.reforme[0] = 1;
    Mot* tete = MotDe(69, 1, 2);
    Mot* gauche = MotDe(69, 0, 1);
    SArbre* n = Lie(FeuilleDe(tete), FeuilleDe(gauche), 14);
    const typCadreNoeud cadre{nullptr, n, 0, 0};
    n->VerifieNumeraux(&cadre, 1);
    EXPECT_TRUE(tete->AEtatBit4());
    ASSERT_EQ(trace.numeraux.size(), 1u);
    EXPECT_EQ(trace.numeraux[0].first, n);
    EXPECT_TRUE(trace.numeraux[0].second);
}

// The word pass: right children from the outermost, the head, left children
// from the innermost; a linked word right after its word.
TEST_F(PassesPhraseEssai, PasseDesMotsDeDroiteAGauche)
{
    Mot* m[6];
    for (int i = 0; i < 6; ++i) m[i] = MotDe(45, i, i + 1);
    Mot* lie = MotDe(108, 4, 5);
    m[3]->MetsMotLie(lie);
    // 2 heads; left 1 (inner) and 0 (outer); right 3 (inner) and 4 (outer)
    // and 5 below 4.
    SArbre* quatre = Lie(FeuilleDe(m[4]), FeuilleDe(m[5]), 57);
    SArbre* n = Lie(Lie(Lie(Lie(FeuilleDe(m[2]), FeuilleDe(m[1]), 110), FeuilleDe(m[0]), 138), FeuilleDe(m[3]), 137),
                    quatre, 57);
    std::unique_ptr<Liste> anaphores;
    AppliqueReglesPhrase(n, true, &anaphores, nullptr);
    const std::vector<Mot*> attendu{m[5], m[4], m[3], lie, m[2], m[1], m[0]};
    EXPECT_EQ(trace.motsFinaux, attendu);
}

// A word of indicator 0x20000 hands its start and capital to the last
// significant word and does not become it.
TEST_F(PassesPhraseEssai, MotAttacheAuSuivant)
{
    Mot* droite = MotDe(45, 1, 2);
    Mot* gauche = MotDe(4, 0, 1);
    const CurseursMots c = PasseAttacheeAuSuivant(droite, gauche);
    EXPECT_EQ(droite->DonneDebut(), 0);
    EXPECT_EQ(c.precedent, gauche);
    EXPECT_EQ(c.dernier, droite);
    EXPECT_EQ(c.avantDernier, nullptr);
    // The node-level check skipped the attached word.
    EXPECT_EQ(trace.octets.size(), 1u);
}

// A word marked for removal folds into the word before it, as one of
// indicator 0x10000: it does not become the last significant word, the node
// check skips it and the word before it is marked modified.
TEST_F(PassesPhraseEssai, MotASupprimerRattacheAuPrecedent)
{
    Mot* gauche = MotDe(45, 0, 1);
    Mot* supprime = MotDe(51, 1, 2);
    Mot* droite = MotDe(51, 2, 3);
    supprime->MarqueASupprimer();
    SArbre* n = Lie(Lie(FeuilleDe(gauche), FeuilleDe(supprime), 137), FeuilleDe(droite), 137);
    CurseursMots c;
    const typCadreNoeud cadre{nullptr, n, 0, 0};
    n->ParcourtMotsDeDroiteAGauche(&cadre, reinterpret_cast<ValeurArbre>(&c));
    EXPECT_EQ(c.precedent, gauche);
    EXPECT_EQ(c.dernier, gauche);
    EXPECT_EQ(c.avantDernier, droite);
    EXPECT_TRUE(gauche->EstModifie());
    EXPECT_FALSE(droite->EstModifie());
    // The node check ran on «droite» and «gauche» only.
    EXPECT_EQ(trace.octets.size(), 2u);
}

// The word before a removed one takes its end, whatever the codes of their
// forms (a word written twice has the same ones): its correction replaces
// both words' text. A word before one that stays keeps its end.
TEST_F(PassesPhraseEssai, MotAvantUnMotSupprimeCouvreSonTexte)
{
    for (bool supprimer : {true, false}) {
        Mot* gauche = MotDe(4, 0, 1);
        Mot* repete = MotDe(4, 1, 2);
        Mot* droite = MotDe(53, 2, 3);
        if (supprimer) repete->MarqueASupprimer();
        SArbre* n = Lie(Lie(FeuilleDe(gauche), FeuilleDe(repete), 131), FeuilleDe(droite), 137);
        CurseursMots c;
        const typCadreNoeud cadre{nullptr, n, 0, 0};
        n->ParcourtMotsDeDroiteAGauche(&cadre, reinterpret_cast<ValeurArbre>(&c));
        EXPECT_EQ(gauche->DonneDebut(), 0) << supprimer;
        EXPECT_EQ(gauche->DonneFin(), supprimer ? 2 : 1) << supprimer;
        EXPECT_EQ(gauche->EstModifie(), supprimer) << supprimer;
        EXPECT_EQ(droite->DonneFin(), 3) << supprimer;
    }
}

// The word that takes over the attached word's start also takes its capital:
// its written form is re-cased (on a copy) and it is marked modified; without
// a capital to take it keeps its form.
TEST_F(PassesPhraseEssai, MotSuivantRafraichiAvecLaMajuscule)
{
    for (bool majuscule : {true, false}) {
        LexieEssaiMot nom(&tas, 45);
        LexieEssaiMot article(&tas, 53);
        Mot* droite = NouveauMot(tas, nom, "chat", 0, 1, 2);
        Mot* gauche = NouveauMot(tas, article, majuscule ? "Le" : "le", 0, 0, 1);
        const char* avant = droite->DonneForme();
        gauche->MetsMajusculeInitiale(majuscule);
        PasseAttacheeAuSuivant(droite, gauche);
        EXPECT_EQ(droite->DonneDebut(), 0);
        EXPECT_EQ(droite->AMajusculeInitiale(), majuscule);
        EXPECT_STREQ(droite->DonneForme(), majuscule ? "Chat" : "chat");
        EXPECT_STREQ(avant, "chat");
        EXPECT_TRUE(droite->EstModifie());
    }
}

// ---- Acceptance of a tree and of a sentence ----

struct TraceVerif {
    std::vector<std::pair<int, int>> appels;  // (check, byte) at the root
    int refuse = -1;
    int noeudsVus = 0;
};
TraceVerif* gVerif = nullptr;

template <int K>
bool Verification(SArbre* n, const typCadreNoeud* cadre, uint8_t octet)
{
    if (cadre->monPrecedent == nullptr) gVerif->appels.emplace_back(K, octet);
    (void)n;
    return K != gVerif->refuse;
}

class ValidationEssai : public ArbreExamenEssai {
protected:
    ValidationEssai()
    {
        gVerif = &verif;
        passes.verificationsPhrase[0] = Verification<0>;
        passes.verificationsPhrase[1] = Verification<1>;
        passes.verificationsPhrase[2] = Verification<2>;
        passes.verificationsPhrase[3] = Verification<3>;
        passes.verificationsPhrase[4] = Verification<4>;
        passes.verificationsPhrase[5] = Verification<5>;
        InstallePassesPhrase(&passes);
    }
    ~ValidationEssai() override
    {
        InstallePassesPhrase(nullptr);
        gVerif = nullptr;
    }
    TraceVerif verif;
    PassesPhrase passes;
};

TEST_F(ValidationEssai, VerificationsDansLOrdreAvecLeursOctets)
{
    SArbre* r = Lie(Feuille(151, 0, 1), Feuille(45, 1, 2), 74);
    EXPECT_TRUE(ValidePhrase(r, true));
    const std::vector<std::pair<int, int>> complet{{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}};
    EXPECT_EQ(verif.appels, complet);
    verif.appels.clear();
    EXPECT_TRUE(ValidePhrase(r, false));
    const std::vector<std::pair<int, int>> partiel{{2, 0}, {3, 0}};
    EXPECT_EQ(verif.appels, partiel);
    verif.appels.clear();
    verif.refuse = 1;
    EXPECT_FALSE(ValidePhrase(r, true));
    EXPECT_EQ(verif.appels.size(), 2u);
    passes.preconditionPhrase = [](SArbre*) { return false; };
    verif.refuse = -1;
    EXPECT_FALSE(ValidePhrase(r, false));
}

// A check that starts a sentence walk of its own leaves the outer walk's
// check in place.
TEST_F(ValidationEssai, MarcheImbriqueeRetrouveSaVerification)
{
    static SArbre* interieur = nullptr;
    interieur = Feuille(45, 3, 4);
    passes.verificationsPhrase[2] = [](SArbre*, const typCadreNoeud*, uint8_t) {
        ++gVerif->noeudsVus;
        static PassesPhrase internes;
        internes.verificationsPhrase[2] = [](SArbre*, const typCadreNoeud*, uint8_t) { return true; };
        InstallePassesPhrase(&internes);
        const bool ok = ValidePhrase(interieur, false);
        return ok;
    };
    SArbre* r = Lie(Feuille(151, 0, 1), Feuille(45, 1, 2), 74);
    // The outer check runs on the root, then on the child: the nested walk in
    // between must not replace it.
    EXPECT_TRUE(ValidePhrase(r, false));
    EXPECT_EQ(verif.noeudsVus, 2);
}

TEST_F(ValidationEssai, ValideArbreEntreDansChaqueFils)
{
    passes.accepteNoeud = [](SArbre* n, const typCadreNoeud*) {
        ++gVerif->noeudsVus;
        return n->DonneNoyau()->DonneCategorie() != 35;
    };
    SArbre* r = Lie(Feuille(151, 0, 1), Feuille(35, 1, 2), 60, 2);
    EXPECT_FALSE(ValideArbre(r));
    EXPECT_EQ(verif.noeudsVus, 2);
    EXPECT_TRUE(ValideArbre(Lie(Feuille(151, 0, 1), Feuille(45, 1, 2), 74)));
    passes.preconditionArbre = [](SArbre*) { return false; };
    EXPECT_FALSE(ValideArbre(Feuille(45, 0, 1)));
}

TEST(PassesPhraseNeutres, SansPassesToutEstAccepte)
{
    Tas tas(4096, 4096);
    SArbre* f = new (&tas) SArbre(new (&tas) Mot(), &tas);
    EXPECT_TRUE(ValideArbre(f));
    EXPECT_TRUE(ValidePhrase(f, true));
    std::unique_ptr<Liste> anaphores;
    AppliqueReglesPhrase(f, true, &anaphores, nullptr);
    EXPECT_NE(anaphores, nullptr);
}

}  // namespace
