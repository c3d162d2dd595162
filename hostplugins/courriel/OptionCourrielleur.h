#pragma once
// The kinds the mail check works with.

namespace OptionCourrielleur {

// The kind of quoted (replied-to) text recognised in a message.
enum eSorteTexteReportay {
    eAucunTexteReportay = 0,
    // Quoted lines begin with one of the known prefixes.
    eTexteReportayPrefixe = 3,
};

// What the caller of a mail check does with the message.
enum eSorteIntervention : int {
    eAucuneIntervention = 0,
    // Stop: an attachment seems missing (the mention is on the message).
    eAfficheFeuilletPieceJointe = 1,
    // Stop and open the corrector on the message.
    eAnnuleEnvoiEtLanceElvorin = 2,
    // Corrected, then changed: the host asks the user.
    eTexteModifieApresCorrection = 3,
    // No handled language (never answered: it becomes 0).
    eLangueNonTraitee = 4,
    // Let it go after a short notice that all is well.
    eAucuneInterventionAvecAlerte = 5,
    eElvorinIntrouvable = -1,
    eAgentElvorinInaccessible = -2,
};

// The journal's name of a kind: "code inconnu" for -2 and any other value
// outside the table.
const char* NomSorteIntervention(int sorte);

}  // namespace OptionCourrielleur
