/*
 * Checks how CtrlEtats keeps a back-and-forward history of displays, by driving it with a test
 * source that gives a state for what is shown and counts creations and deletions. Liste turns a
 * history into one string, so a single comparison covers its order, its flagged state and its
 * current index. Consulte replays the suspend, change and resume sequence that archives the
 * display being left. What is on screen is not in the list until it is archived, so a list is
 * often one shorter than the displays shown. Several tests hold the history in an inner block,
 * because the balance of states can be read only after its destructor has run.
 */
#include <gtest/gtest.h>

#include "dictionaries/window/CtrlEtats.h"
#include "tests/dictionaries/window/EssaiOuvrages.h"

using namespace ouvrages_essai;

namespace {

// The words of the history's states, oldest first, the current one marked.
std::string Liste(const CtrlEtats& h)
{
    // The star comes from the state's own flag and the angle bracket from the history's index, and
    // the two can differ: in "a,c<" the current index is on a state that is not flagged. An empty
    // history gives an empty string, although its index reads 0.
    std::string s;
    for (std::uint32_t i = 0; i < h.DonneNbEtats(); ++i) {
        const EtatAbstrait* e = h.DonneEtat(i);
        if (!s.empty()) s += ",";
        s += Utf8(e->monMot);
        if (e->estEtatCourant) s += "*";
        if (i == h.DonneIndexEtatCourant()) s += "<";
    }
    return s;
}

// A consultation as the window makes it: suspend, change, resume.
bool Consulte(CtrlEtats& h, SourceEssai& source, TexoDefs::eTypeDictionnaire type, const char* mot, int p = -1)
{
    // Suspending comes first because that call takes the state of the display about to be
    // replaced; after Affiche it could no longer be captured. The result is that of the resume:
    // true when the old display was archived, false when the same display came back.
    h.MetsArchivageActif(false);
    source.Affiche(type, mot, p);
    return h.MetsArchivageActif(true);
}

TEST(CtrlEtats, ConstructionVideEtIndexHorsLimites)
{
    SourceEssai source;
    CtrlEtats h(&source);
    EXPECT_EQ(h.DonneNbEtats(), 0u);
    // Index 0 does not prove that a state exists, since an empty history gives it too.
    EXPECT_EQ(h.DonneIndexEtatCourant(), 0u);
    EXPECT_TRUE(h.EstArchivageActif());
    EXPECT_FALSE(h.PeutReculer());
    EXPECT_FALSE(h.PeutAvancer());
    EXPECT_EQ(h.DonneEtat(0), nullptr);
    EXPECT_EQ(h.VaAEtat(0), nullptr);
    EXPECT_EQ(h.Precedent(), nullptr);
    EXPECT_EQ(h.Suivant(), nullptr);
    EXPECT_EQ(h.CherchePrecedentPourOuvrage(TexoDefs::kDefinitions), nullptr);
    h.AjouteEtat(nullptr);
    EXPECT_EQ(h.DonneNbEtats(), 0u);
    h.AjouteEtat(new EtatCompte(TexoDefs::kDefinitions, "a"));
    // With one state, index 1 is the first out of range. Neither call moves the current index.
    EXPECT_EQ(h.VaAEtat(1), nullptr);
    EXPECT_EQ(h.VaAEtat(0xFFFFFFFFu), nullptr);
    EXPECT_EQ(Liste(h), "a<");
}

TEST(CtrlEtats, AjoutApresUnRetourAbandonneLesEtatsSuivants)
{
    // Declared before the history, so the counter is still alive when the history's destructor
    // deletes the remaining states and they increment it.
    int detruits = 0;
    CtrlEtats h(nullptr);
    for (const char* mot : {"a", "b", "c", "d"}) h.AjouteEtat(new EtatCompte(TexoDefs::kDefinitions, mot, &detruits));
    ASSERT_NE(h.VaAEtat(1), nullptr);
    // VaAEtat flags the state it goes to. Appending flags nothing, so a, c and d have no star.
    EXPECT_EQ(Liste(h), "a,b*<,c,d");
    h.AjouteEtat(new EtatCompte(TexoDefs::kDefinitions, "e", &detruits));
    // b was current and last once c and d went: e replaces it.
    EXPECT_EQ(Liste(h), "a,e<");
    // The three are c and d, dropped as later states, and b, replaced; a and e still belong to the
    // history.
    EXPECT_EQ(detruits, 3);
}

TEST(CtrlEtats, UnTrenteEtUniemeEtatRetireLePlusAncien)
{
    int detruits = 0;
    {
        CtrlEtats h(nullptr);
        // States "0" to "30" make 31 appends for a limit of 30. The last append pushes out "0" and
        // the others move down one place, so "1" is at index 0 and "30" at index 29.
        for (int i = 0; i < 31; ++i)
            h.AjouteEtat(new EtatCompte(TexoDefs::kDefinitions, std::to_string(i).c_str(), &detruits));
        EXPECT_EQ(h.DonneNbEtats(), 30u);
        EXPECT_EQ(h.DonneIndexEtatCourant(), 29u);
        EXPECT_EQ(Utf8(h.DonneEtat(0)->monMot), "1");
        EXPECT_EQ(Utf8(h.DonneEtat(29)->monMot), "30");
        EXPECT_EQ(detruits, 1);
    }
    // One trimmed earlier plus 30 deleted with the history: appending a state hands over its
    // ownership.
    EXPECT_EQ(detruits, 31);
}

TEST(CtrlEtats, AjoutRemplaceUnDernierEtatCourant)
{
    int detruits = 0;
    CtrlEtats h(nullptr);
    h.AjouteEtat(new EtatCompte(TexoDefs::kDefinitions, "a", &detruits));
    auto* b = new EtatCompte(TexoDefs::kDefinitions, "b", &detruits);
    // The flag marks b as the state of the display itself, so the next append takes its place
    // instead of following it. a was not flagged, so b was added after it.
    b->estEtatCourant = true;
    h.AjouteEtat(b);
    h.AjouteEtat(new EtatCompte(TexoDefs::kDefinitions, "c", &detruits));
    EXPECT_EQ(Liste(h), "a,c<");
    EXPECT_EQ(detruits, 1);
    // The same object appended again is not deleted.
    auto* d = new EtatCompte(TexoDefs::kDefinitions, "d", &detruits);
    d->estEtatCourant = true;
    h.AjouteEtat(d);
    // d is last and flagged, so this append takes the replacing path with the old and the new
    // pointer equal. Deleting the old one there would leave the list holding a dead pointer.
    h.AjouteEtat(d);
    EXPECT_EQ(Liste(h), "a,c,d*<");
    EXPECT_EQ(detruits, 1);
}

TEST(CtrlEtats, PrecedentSurUnSeulEtat)
{
    SourceEssai source;
    {
        CtrlEtats h(&source);
        auto* seul = new EtatCompte(TexoDefs::kDefinitions, "a");
        // A flagged state stands for what the window shows. As it is also the first, there is
        // nothing before it to go back to.
        seul->estEtatCourant = true;
        h.AjouteEtat(seul);
        EXPECT_FALSE(h.PeutReculer());
        EXPECT_EQ(h.Precedent(), nullptr);
        EXPECT_EQ(Liste(h), "a*<");
    }
    {
        CtrlEtats h(&source);
        auto* premier = new EtatCompte(TexoDefs::kDefinitions, "a");
        h.AjouteEtat(premier);
        source.Affiche(TexoDefs::kSynonymes, "b");
        // Here the only state is not flagged, so the display b stands after it and one step back
        // exists. Precedent archives b at index 1 before it moves to index 0, which is why the
        // list grows during the call.
        EXPECT_TRUE(h.PeutReculer());
        EXPECT_EQ(h.Precedent(), premier);
        EXPECT_EQ(Liste(h), "a*<,b");
        EXPECT_FALSE(h.DonneEtat(1)->estEtatCourant);
        EXPECT_TRUE(h.PeutAvancer());
        // The window shows a again; Forward archives it and returns b.
        source.Affiche(TexoDefs::kDefinitions, "a");
        // The two arguments may be evaluated in either order. The result is the same, because
        // archiving a replaces index 0 and leaves the object at index 1 in place.
        EXPECT_EQ(h.Suivant(), h.DonneEtat(1));
        EXPECT_EQ(Liste(h), "a,b*<");
    }
    EXPECT_EQ(source.nbCrees, source.nbDetruits);
}

TEST(CtrlEtats, ReprendreSurUnAffichageInchangeNAjouteRien)
{
    SourceEssai source;
    {
        CtrlEtats h(&source);
        EXPECT_FALSE(h.MetsArchivageActif(false));
        EXPECT_FALSE(h.EstArchivageActif());
        EXPECT_FALSE(h.MetsArchivageActif(false));  // already suspended
        // Resuming compares the display set aside with the one now shown. Nothing changed in
        // between, so the call returns false.
        EXPECT_FALSE(h.MetsArchivageActif(true));
        EXPECT_EQ(h.DonneNbEtats(), 0u);
        EXPECT_TRUE(h.EstArchivageActif());
        EXPECT_FALSE(h.MetsArchivageActif(true));  // already active
    }
    EXPECT_EQ(source.nbCrees, source.nbDetruits);
    CtrlEtats sansSource(nullptr);
    // Without a source there is no display to set aside, and the suspension does not take hold.
    EXPECT_FALSE(sansSource.MetsArchivageActif(false));
    EXPECT_TRUE(sansSource.EstArchivageActif());
}

TEST(CtrlEtats, UneConsultationArchiveLAffichagePrecedent)
{
    SourceEssai source;
    {
        CtrlEtats h(&source);
        source.Affiche(TexoDefs::kDefinitions, "maison");
        // A consultation archives the display it leaves, not the one it brings: this one adds
        // maison, the next adds chat in kDefinitions, the third chat in kSynonymes with
        // proposition -1. The fourth changes nothing, so the display with proposition 2 is still
        // only on screen.
        EXPECT_TRUE(Consulte(h, source, TexoDefs::kDefinitions, "chat"));
        EXPECT_TRUE(Consulte(h, source, TexoDefs::kSynonymes, "chat"));
        // The same work and word with another proposal is another display.
        EXPECT_TRUE(Consulte(h, source, TexoDefs::kSynonymes, "chat", 2));
        EXPECT_FALSE(Consulte(h, source, TexoDefs::kSynonymes, "chat", 2));
        EXPECT_EQ(Liste(h), "maison,chat,chat<");
        EXPECT_EQ(h.DonneEtat(2)->monIndexProposition, -1);
        // Back, then the window restores with archiving suspended: nothing is
        // captured, and resuming adds nothing.
        const EtatAbstrait* cible = h.Precedent();
        ASSERT_NE(cible, nullptr);
        EXPECT_EQ(Liste(h), "maison,chat,chat*<,chat");
        source.Affiche(cible->monTypeDictionnaire, Utf8(cible->monMot).c_str(), cible->monIndexProposition);
        // Read after Affiche, so that only the suspension below could change it. That call asks
        // for no state because the flagged one already stands for what is shown.
        const int demandes = source.nbDemandes;
        EXPECT_FALSE(h.MetsArchivageActif(false));
        EXPECT_EQ(source.nbDemandes, demandes);
        EXPECT_FALSE(h.MetsArchivageActif(true));
        EXPECT_EQ(h.DonneNbEtats(), 4u);
        // A new consultation from there drops the later states.
        EXPECT_TRUE(Consulte(h, source, TexoDefs::kConjugaison, "manger"));
        EXPECT_EQ(Liste(h), "maison,chat,chat<");
    }
    EXPECT_EQ(source.nbCrees, source.nbDetruits);
}

TEST(CtrlEtats, EgaliteParOuvragePropositionEtMot)
{
    struct Cas {
        TexoDefs::eTypeDictionnaire type;
        const char* mot;
        int proposition;
        bool egal;
    };
    const Cas cas[] = {
        {TexoDefs::kDefinitions, "chat", -1, true},  {TexoDefs::kDefinitions, "chat", 3, false},
        {TexoDefs::kSynonymes, "chat", -1, false},   {TexoDefs::kDefinitions, "chats", -1, false},
        {TexoDefs::kDefinitions, "Chat", -1, false},
    };
    // The reference keeps the default proposition, -1. The four unequal cases each change one
    // thing: the proposition, the work, the word, and last the case of one letter.
    const EtatCompte reference(TexoDefs::kDefinitions, "chat");
    for (const Cas& c : cas) {
        const EtatCompte autre(c.type, c.mot, nullptr, c.proposition);
        EXPECT_EQ(reference.EstEgal(autre), c.egal) << c.mot << " " << c.proposition;
        EXPECT_EQ(reference.EstDifferent(autre), !c.egal) << c.mot;
    }
    // Neither the title, the scroll nor the record count.
    EtatCompte autre(TexoDefs::kDefinitions, "chat");
    autre.monTexte = U("autre titre");
    autre.maPositionDefilement = 40;
    InterfaceAnalexAbs::MotResultat fiche;
    fiche.RemplisMotResultat(7, "chat", 45, nullptr, nullptr);
    autre.MetsMotResultat(&fiche);
    EXPECT_TRUE(reference.EstEgal(autre));
}

TEST(CtrlEtats, LesTitresComprennentLAffichage)
{
    SourceEssai source;
    {
        CtrlEtats h(&source);
        source.Affiche(TexoDefs::kDefinitions, "maison");
        Consulte(h, source, TexoDefs::kDefinitions, "chat");
        std::vector<const UniChaine*> titres;
        // DonneTitres archives the display before it lists, so one archived state gives two
        // titles. The flag it leaves on chat is what lets the next call replace that state instead
        // of adding a third.
        h.DonneTitres(titres);
        ASSERT_EQ(titres.size(), 2u);
        EXPECT_EQ(Utf8(*titres[0]), "maison");
        EXPECT_EQ(Utf8(*titres[1]), "chat");
        EXPECT_TRUE(h.DonneEtat(1)->estEtatCourant);
        // Asked again: the display replaces its own state.
        titres.clear();
        h.DonneTitres(titres);
        EXPECT_EQ(titres.size(), 2u);
    }
    EXPECT_EQ(source.nbCrees, source.nbDetruits);
}

TEST(CtrlEtats, ArchivageSuspenduCopieLAffichageMisDeCote)
{
    SourceEssai source;
    {
        CtrlEtats h(&source);
        source.Affiche(TexoDefs::kAnagrammes, "chien");
        h.MetsArchivageActif(false);
        // The state set aside is still held by the suspension, so the list receives another object
        // instead of sharing that one.
        h.ArchiveEtatCourant();
        ASSERT_EQ(h.DonneNbEtats(), 1u);
        // A plain copy, of its own.
        const EtatAbstrait* copie = h.DonneEtat(0);
        EXPECT_EQ(dynamic_cast<const EtatCompte*>(copie), nullptr);
        EXPECT_EQ(copie->monTypeDictionnaire, TexoDefs::kAnagrammes);
        EXPECT_TRUE(copie->estEtatCourant);
        source.Affiche(TexoDefs::kAnagrammes, "niche");
        // Resuming finds niche in place of chien and archives the state set aside. The flagged
        // copy is replaced, not followed, so chien is not listed twice.
        EXPECT_TRUE(h.MetsArchivageActif(true));
        // The display set aside replaces its copy, flagged current.
        EXPECT_EQ(Liste(h), "chien<");
    }
    EXPECT_EQ(source.nbCrees, source.nbDetruits);
}

TEST(CtrlEtats, ArchiveEtatSourceSansEtatNeChangeRien)
{
    SourceEssai source;
    CtrlEtats h(&source);
    // While vide is set the source has no state to give, and both ways of archiving leave the list
    // as it was.
    source.vide = true;
    h.ArchiveEtatSource();
    h.ArchiveEtatCourant();
    EXPECT_EQ(h.DonneNbEtats(), 0u);
    source.vide = false;
    h.ArchiveEtatSource();
    EXPECT_EQ(h.DonneNbEtats(), 1u);
    // Suspension stops ArchiveEtatSource, whereas ArchiveEtatCourant still archives the display
    // set aside, as the previous test shows.
    h.MetsArchivageActif(false);
    h.ArchiveEtatSource();  // suspended: nothing
    EXPECT_EQ(h.DonneNbEtats(), 1u);
    h.MetsArchivageActif(true);
}

TEST(CtrlEtats, LeDernierEtatArchiveEstRetireUneSeuleFois)
{
    // The display set aside enters the list, then is trimmed or dropped
    // while still named: deleted once (ASan checks).
    SourceEssai source;
    {
        CtrlEtats h(&source);
        source.Affiche(TexoDefs::kDefinitions, "x0");
        // These 35 consultations archive x0 to x34, five more than the limit, so x0 to x4 are
        // trimmed and x35 stays on screen.
        for (int i = 1; i <= 35; ++i) Consulte(h, source, TexoDefs::kDefinitions, ("x" + std::to_string(i)).c_str());
        EXPECT_EQ(h.DonneNbEtats(), 30u);
        // Moving to index 3 of a full list leaves 26 later states, which the consultation of y
        // then drops.
        h.VaAEtat(3);
        h.MetsArchivageActif(false);
        source.Affiche(TexoDefs::kSynonymes, "y");
        h.MetsArchivageActif(true);
        h.MetsArchivageActif(false);
        // z is appended between a suspension and its resume, so the list changes while a display
        // is set aside. It is built without a counter and does not enter the balance below.
        h.AjouteEtat(new EtatCompte(TexoDefs::kDefinitions, "z"));
        h.MetsArchivageActif(true);
    }
    EXPECT_EQ(source.nbCrees, source.nbDetruits);
}

TEST(CtrlEtats, CherchePrecedentPourOuvrage)
{
    SourceEssai source;
    {
        CtrlEtats h(&source);
        source.Affiche(TexoDefs::kConjugaison, "manger");
        Consulte(h, source, TexoDefs::kDefinitions, "chat");
        Consulte(h, source, TexoDefs::kSynonymes, "chat");
        Consulte(h, source, TexoDefs::kCombinatoire, "chat");
        // History: manger(13), chat(1), chat(2); display chat(5).
        const EtatAbstrait* synonymes = h.CherchePrecedentPourOuvrage(TexoDefs::kSynonymes);
        ASSERT_NE(synonymes, nullptr);
        EXPECT_EQ(synonymes->monTypeDictionnaire, TexoDefs::kSynonymes);
        EXPECT_NE(h.CherchePrecedentPourOuvrage(TexoDefs::kDefinitions), nullptr);
        // The walk stops at manger: its conjugation is another word's.
        EXPECT_EQ(h.CherchePrecedentPourOuvrage(TexoDefs::kConjugaison), nullptr);
        EXPECT_EQ(h.CherchePrecedentPourOuvrage(TexoDefs::kAnagrammes), nullptr);
        // Another category of the same word stops it too.
        source.categorie = 45;
        // The category is already 45 when this call suspends and captures the kCombinatoire
        // display. The display shown next has category 12, and that mismatch ends the walk before
        // it reaches the synonyms.
        Consulte(h, source, TexoDefs::kDefinitions, "chat");
        source.categorie = 12;
        source.Affiche(TexoDefs::kHistorique, "chat");
        EXPECT_EQ(h.CherchePrecedentPourOuvrage(TexoDefs::kSynonymes), nullptr);
        // While suspended, the reference is the display set aside.
        source.categorie = 0;
        source.Affiche(TexoDefs::kDefinitions, "chat");
        h.MetsArchivageActif(false);
        EXPECT_EQ(h.CherchePrecedentPourOuvrage(TexoDefs::kSynonymes), nullptr);
        h.MetsArchivageActif(true);
    }
    EXPECT_EQ(source.nbCrees, source.nbDetruits);
}

}  // namespace
