// The drawing program's selection read from scripted replies: a run of
// text in its story, frames by their indexes, groups as their frames,
// anything else as nothing; replies that do not read, or that read out of
// range, give their defaults and bounded positions.
#include "connectors/publishing/LecteurSelectionIllustrator.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "connectors/core/UtilAE.h"
#include "platform/appleevents/DesignateursAE.h"

namespace {

using plat::CodeQuatreCar;
using L = LecteurSelectionIllustrator;

// Frame i, counted from 1, under a null container. Reponses looks only at the key form and the
// key, so no document or story is needed around it.
AEDesc Cadre(long i)
{
    return plat::DesignateursAE::CreeSpecObjet(CodeQuatreCar("cTXa"), AEDesc(), plat::formAbsolutePosition,
                                               AEDesc::Entier32(static_cast<std::int32_t>(i)));
}

// A group by its position, built like a frame but with the class caGP. The reader has to ask
// Compte for its frames, whereas a frame is asked for its own index.
AEDesc Groupe(long i)
{
    return plat::DesignateursAE::CreeSpecObjet(CodeQuatreCar("caGP"), AEDesc(), plat::formAbsolutePosition,
                                               AEDesc::Entier32(static_cast<std::int32_t>(i)));
}

AEDesc Liste(const std::vector<AEDesc>& items)
{
    AEDesc l = AEDesc::Liste();
    // Index 0 appends, so the list keeps the order of the vector. The cases rely on this: frames 2
    // and 3 must come out as 20 then 30.
    for (const AEDesc& i : items) l.MetsItem(0, i);
    return l;
}

// Answers by the question's property (or "valu", "cnte"), whatever the
// object; "pidx" of a frame is the frame's own key times 10. Counts the
// questions.
class Reponses : public L::Questions {
public:
    // A reply is looked up in two steps. For pidx of an object specified by position, the index
    // map is tried first under that position; otherwise, or when the key is not in the map, the
    // reply comes from proprietes. A text run can therefore give its story number through
    // proprietes while frames give theirs through index.
    AEDesc Propriete(const AEDesc& objet, plat::OSType propriete) override
    {
        ++questions;
        // The object may be null or no specifier at all, as with the AEDesc() the tests hand to
        // Lis. A throw while reading its form or key must not end the question, which then falls
        // through to proprietes.
        try {
            if (propriete == CodeQuatreCar("pidx") && UtilAE::DonneFormeSpec(objet) == plat::formAbsolutePosition) {
                AEDesc cle;
                UtilAE::DonneCleSpec(objet, cle);
                if (auto it = index.find(UtilAE::LisEntierDesc(cle)); it != index.end())
                    return AEDesc::Entier32(it->second);
            }
        } catch (...) {
            // Not a specifier of an index.
        }
        auto it = proprietes.find(propriete);
        // A property that was not prepared gives a null descriptor, which is how the cases stand
        // for a host with no answer.
        return it != proprietes.end() ? it->second : AEDesc();
    }
    AEDesc Valeur(const AEDesc&) override
    {
        ++questions;
        return valeur;
    }
    AEDesc Compte(const AEDesc&, plat::OSType) override
    {
        ++questions;
        return compte;
    }

    std::map<plat::OSType, AEDesc> proprietes;
    // Position in a frame's specifier to the pidx it answers, for example 2 to 20.
    std::map<long, std::int32_t> index;
    AEDesc valeur;
    AEDesc compte;
    int questions = 0;
};

// A class as the program gives it: its code as text.
AEDesc Classe(const char* c)
{
    // The four letters travel as characters, not as a type code, so the reader has to accept a
    // class in text form.
    return AEDesc::Texte(plat::typeChar, c);
}

std::vector<long> Index(const L::Selection& s)
{
    std::vector<long> v;
    for (const auto& c : s.cadres) v.push_back(c.monIndexCadre);
    return v;
}

TEST(LecteurSelectionIllustrator, EachKindOfSelectionReadsFromItsReplies)
{
    // One row of the table: prepare fills the replies, the rest is the expected result. The fields
    // article, debut and fin are compared only for kPlageTexte, so their zeros in the other rows
    // assert nothing.
    struct Cas {
        const char* cas;
        std::function<void(Reponses&)> prepare;
        std::uint8_t sorte;
        long article;
        std::int32_t debut, fin;
        std::vector<long> cadres;
    };
    const Cas cas[] = {
        {"a run of text",
         [](Reponses& r) {
             r.proprietes[CodeQuatreCar("pcls")] = Classe("ctxt");
             // The host counts characters from 1 and the selection from 0: start 4 with length 3
             // gives debut 3 and fin 3 + 3 = 6.
             r.proprietes[CodeQuatreCar("pSTR")] = AEDesc::Entier32(4);
             r.proprietes[CodeQuatreCar("leng")] = AEDesc::Entier32(3);
             r.proprietes[CodeQuatreCar("pidx")] = AEDesc::Entier32(2);
         },
         L::kPlageTexte,
         2,
         3,
         6,
         {}},
        {"a run of text given as a list of one",
         [](Reponses& r) {
             r.proprietes[CodeQuatreCar("pcls")] = Classe("ctxt");
             // The list holds one item and pidx is left unanswered, so the story number falls back
             // to 1. Start 1 with length 5 gives 0 to 5.
             r.valeur = Liste({Cadre(1)});
             r.proprietes[CodeQuatreCar("pSTR")] = AEDesc::Entier32(1);
             r.proprietes[CodeQuatreCar("leng")] = AEDesc::Entier32(5);
         },
         L::kPlageTexte,
         1,
         0,
         5,
         {}},
        {"two frames",
         [](Reponses& r) {
             r.proprietes[CodeQuatreCar("pcls")] = Classe("cTXa");
             r.valeur = Liste({Cadre(2), Cadre(3)});
             // The keys differ from the answers, so the expected 20 and 30 prove that the frames'
             // pidx was asked and not the position in the specifier.
             r.index = {{2, 20}, {3, 30}};
         },
         L::kCadres,
         0,
         0,
         0,
         {20, 30}},
        {"a group of two frames",
         [](Reponses& r) {
             r.proprietes[CodeQuatreCar("pcls")] = Classe("caGP");
             r.valeur = Liste({Groupe(1)});
             // The group counts two frames, which are then asked by position 1 and 2 and answer 11
             // and 12.
             r.compte = AEDesc::Entier32(2);
             r.index = {{1, 11}, {2, 12}};
         },
         L::kCadres,
         0,
         0,
         0,
         {11, 12}},
        {"a path", [](Reponses& r) { r.proprietes[CodeQuatreCar("pcls")] = Classe("cPTH"); }, L::kRien, 0, 0, 0, {}},
        {"nothing", [](Reponses&) {}, L::kRien, 0, 0, 0, {}},
        {"frames whose value is no list",
         [](Reponses& r) {
             r.proprietes[CodeQuatreCar("pcls")] = Classe("cTXa");
             // The kind comes from the class alone: a value that cannot be walked as a list still
             // gives kCadres, with no frame in it.
             r.valeur = AEDesc::Texte(plat::typeChar, "rien");
         },
         L::kCadres,
         0,
         0,
         0,
         {}},
        {"a run of text whose bounds read as nothing",
         [](Reponses& r) {
             r.proprietes[CodeQuatreCar("pcls")] = Classe("ctxt");
             r.proprietes[CodeQuatreCar("pSTR")] = AEDesc::Texte(plat::typeChar, "loin");
             // The start is no number and reads as 0; a negative length must not put the end
             // before the start, so fin is 0 as well.
             r.proprietes[CodeQuatreCar("leng")] = AEDesc::Entier32(-8);
         },
         L::kPlageTexte,
         1,
         0,
         0,
         {}},
        {"a run of text out of every range",
         [](Reponses& r) {
             r.proprietes[CodeQuatreCar("pcls")] = Classe("ctxt");
             r.proprietes[CodeQuatreCar("pSTR")] = AEDesc::Entier32(INT32_MIN);
             // Both extremes are bounded before they are added: the start rises to 0 and the end
             // stops at INT32_MAX / 2, which is 1073741823. Adding the raw values could otherwise
             // leave the 32-bit range.
             r.proprietes[CodeQuatreCar("leng")] = AEDesc::Entier32(INT32_MAX);
         },
         L::kPlageTexte,
         1,
         0,
         INT32_MAX / 2,
         {}},
    };
    for (const Cas& c : cas) {
        // A fresh set of replies for each row, so nothing prepared for one case answers in the
        // next.
        Reponses r;
        c.prepare(r);
        const L::Selection s = L::Lis(AEDesc(), r);
        EXPECT_EQ(s.sorte, c.sorte) << c.cas;
        EXPECT_EQ(Index(s), c.cadres) << c.cas;
        if (c.sorte == L::kPlageTexte) {
            EXPECT_EQ(s.article, c.article) << c.cas;
            EXPECT_EQ(s.debut, c.debut) << c.cas;
            EXPECT_EQ(s.fin, c.fin) << c.cas;
        }
    }
}

TEST(LecteurSelectionIllustrator, AHostsCountNeverDrivesAnEndlessReading)
{
    Reponses r;
    r.proprietes[CodeQuatreCar("pcls")] = Classe("caGP");
    r.valeur = Liste({Groupe(1), Groupe(2)});
    // Both groups claim INT32_MAX frames, and the bound applies to the selection as a whole: the
    // size must be exactly kMaxCadres, not that many for each group.
    r.compte = AEDesc::Entier32(INT32_MAX);
    const L::Selection s = L::Lis(AEDesc(), r);
    EXPECT_EQ(s.sorte, L::kCadres);
    EXPECT_EQ(s.cadres.size(), L::kMaxCadres);
    // One question for each frame kept, plus a margin of 10 for the class, the value and the
    // counts. A loop that went on asking after the list was full would exceed it.
    EXPECT_LT(r.questions, static_cast<int>(L::kMaxCadres) + 10) << "the reading stops at its bound";
    // Nothing more asked than the class for a selection that is none of
    // the three kinds.
    Reponses chemin;
    chemin.proprietes[CodeQuatreCar("pcls")] = Classe("cPTH");
    EXPECT_EQ(L::Lis(AEDesc(), chemin).sorte, L::kRien);
    // The class is the single question, so neither the value nor a count is requested once the
    // kind is known to be none.
    EXPECT_EQ(chemin.questions, 1);
}

}  // namespace
