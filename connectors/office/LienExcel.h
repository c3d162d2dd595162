#pragma once
// The link to one spreadsheet process: its target address and the
// generation its requests take (kGenerationObjets: the object model, a
// bundle version beginning with "12." or "14."; kGenerationMacros: the
// add-in's macros, any other). So far the questions the request server and
// the connector ask of the process as a whole.
#include <string>

#include "connectors/core/StAEDescriptor.h"
#include "connectors/office/RefExcel.h"
#include "platform/sys/Processus.h"

class AgentTexteur;
class UtilSystemEvents;

class LienExcel {
public:
    static constexpr int kGenerationObjets = 37;
    static constexpr int kGenerationMacros = 20;
    // The generation of the requests (set by the link being initialised).
    static int sGeneration;

    // The generation of a process by its bundle version.
    static int GenerationDe(const plat::ProcessSerialNumber& psn);

    // "<workbook>!<sheet>" of the active sheet of the process; empty on
    // error.
    static std::string DonneNomFeuilleActive(const plat::ProcessSerialNumber& psn);
    // The workbook of the process's application (property '1172' named by
    // its 'pnam', no container); false on error.
    static bool DesigneClasseurActif(const AEDesc& cible, RefExcel& classeur);

    // The program is editing a cell and takes no events: the object model's
    // first control of the first command bar disabled ('enbl' false; a value
    // that cannot be read counts as enabled), or, in the macro generation,
    // its first application-menu item not enabled through the UI-scripting
    // client (not readable: not busy). Any error: not busy.
    static bool EstOccupe(const AEDesc& cible, UtilSystemEvents* util);

    // The sheet can no longer be corrected: the program is busy, or the
    // index of the workbook's first window cannot be read or is not
    // positive, or activating the workbook (when its window is not in
    // front) or the sheet fails. A workbook behind another is brought
    // forward: the program in front, the workbook activated, then this
    // application in front again; meanwhile the agent's suspensions mark
    // nothing stale.
    static bool FeuilleEstMorte(const AEDesc& cible, UtilSystemEvents* util, const RefExcel& classeur,
                                const RefExcel& feuille, AgentTexteur& agent);
    // Brings the program's process to the front.
    static void MetsAuPremierPlan(const AEDesc& cible);
};
