// The usage notes of a word reading are asked of the diagnostics: each
// operation passes its kind, flag, mode and options (a verb reading asks
// for the notes of a verb), answers the count they give, and asks nothing
// without the diagnostics or without a buffer.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/containers/Tas.h"
#include "base/text/TamponMemoire.h"
#include "engine/words/Mot.h"
#include "engine/words/ServicesDiagnosticsMot.h"
#include "tests/engine/words/DiagnosticsMotNeutres.h"
#include "tests/engine/words/MotEssai.h"
#include "tests/engine/words/VerbeEssai.h"

namespace {

class DiagnosticsNotesUsage : public DiagnosticsMotNeutres {
public:
    uint32_t EcrisNotesUsage(Mot* mot, bdx::TamponMemoire&, SorteNotes sorte, const DemandeNotes& d) override
    {
        demandes.push_back(std::to_string(static_cast<int>(sorte)) + ":" + std::to_string(d.drapeau) + "," +
                           std::to_string(d.mode) + "," + std::to_string(d.optionA) + "," + std::to_string(d.optionB));
        motVu = mot;
        return 3;
    }
    std::vector<std::string> demandes;
    Mot* motVu = nullptr;
};

TEST(MotNotesUsage, EachOperationAsksTheDiagnosticsWithItsArguments)
{
    Tas tas(65536, 65536);
    LexieEssaiMot nom(&tas, 45);
    Mot* m = NouveauMot(tas, nom, "chat");
    bdx::TamponMemoire sortie(256);
    InstalleServicesDiagnosticsMot(nullptr);
    EXPECT_EQ(m->DonneNotesDUsage(&sortie, true, 2, 1, 1), 0u) << "no diagnostics, no notes";
    DiagnosticsNotesUsage diagnostics;
    InstalleServicesDiagnosticsMot(&diagnostics);
    EXPECT_EQ(m->DonneNotesDErreur(&sortie, 15), 3u);
    EXPECT_EQ(m->DonneNotesDUsage(&sortie, true, 2, 4, 5), 3u);
    EXPECT_EQ(m->DonneNotesGenreNombre(&sortie), 3u);
    EXPECT_EQ(m->DonneNotesDeSens(&sortie, 9, 3, 9, 9), 3u);
    EXPECT_EQ(m->DonneTypeVerbe(&sortie), 0u) << "a reading that is not a verb's";
    EXPECT_EQ(m->DonneNotesDErreur(nullptr, 0), 0u) << "no buffer";
    EXPECT_EQ(diagnostics.demandes, (std::vector<std::string>{"0:0,15,0,0", "1:1,2,4,5", "3:0,0,0,0", "4:0,3,0,0"}));
    EXPECT_EQ(diagnostics.motVu, m);
    // A verb reading asks for the notes of a verb.
    diagnostics.demandes.clear();
    VerbeEssai aimer(&tas, FormesAimer());
    Mot* v = NouveauVerbe(tas, aimer);
    EXPECT_EQ(v->DonneTypeVerbe(&sortie), 3u);
    EXPECT_EQ(v->DonneNotesDUsage(&sortie, true, 3, 1, 1), 3u);
    EXPECT_EQ(diagnostics.demandes, (std::vector<std::string>{"5:0,0,0,0", "2:1,3,1,1"}));
    InstalleServicesDiagnosticsMot(nullptr);
}

}  // namespace
