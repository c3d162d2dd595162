#pragma once
// A reference to one object of the presentation program's scripting model
// (the application, a window, a presentation, a slide, a shape, a text
// range, a table cell…) with the few questions, changes and commands its
// agent needs on it. Each operation is one event to the program, or none
// for the reference makers; none throws: a question answers its default,
// a maker that fails leaves a "null" reference, changes and commands are
// dropped. So the agent reads a vanished object as having no text and an
// unreadable view as view type 1.
//
// A reference is its target (the program's address, not owned: the
// agent's AdressePowerPoint) and its specifier. One derived from another
// (a property, an element) has the same target and the other's specifier
// as container. An unbound reference (no target, or a "null" specifier
// that is not the application's) answers every question with its default
// and sends nothing. One type serves every class of the model.

#include <cstdint>
#include <string>

#include "connectors/core/StAEDescriptor.h"
#include "platform/sys/Processus.h"

class ObjetPowerPoint {
public:
    // Classes counted (Compte).
    static constexpr plat::OSType kPresentations = plat::CodeQuatreCar("pptP");
    static constexpr plat::OSType kFenetresDiaporama = plat::CodeQuatreCar("pSSw");
    static constexpr plat::OSType kFenetresDocument = plat::CodeQuatreCar("pDWn");
    static constexpr plat::OSType kPanneaux = plat::CodeQuatreCar("PPne");
    static constexpr plat::OSType kDiapos = plat::CodeQuatreCar("pSLD");
    static constexpr plat::OSType kFormes = plat::CodeQuatreCar("pShp");
    static constexpr plat::OSType kRangees = plat::CodeQuatreCar("crow");
    static constexpr plat::OSType kColonnes = plat::CodeQuatreCar("ccol");
    // Properties read as text (LisTexte), numbers (LisEntier) and booleans
    // (LisBooleen).
    static constexpr plat::OSType kVersion = plat::CodeQuatreCar("vers");
    static constexpr plat::OSType kNom = plat::CodeQuatreCar("pnam");
    static constexpr plat::OSType kContenu = plat::CodeQuatreCar("pTdT");
    static constexpr plat::OSType kDebutTexte = plat::CodeQuatreCar("TRst");
    static constexpr plat::OSType kIndexDiapo = plat::CodeQuatreCar("SIdX");
    static constexpr plat::OSType kIdDiapo = plat::CodeQuatreCar("SlID");
    static constexpr plat::OSType kACadreTexte = plat::CodeQuatreCar("sHTf");
    static constexpr plat::OSType kATableau = plat::CodeQuatreCar("sHTb");
    static constexpr plat::OSType kATexte = plat::CodeQuatreCar("TFht");
    // Properties of a view type (LisTypeVue).
    static constexpr plat::OSType kTypeVueFenetre = plat::CodeQuatreCar("pVty");
    static constexpr plat::OSType kTypeVuePanneau = plat::CodeQuatreCar("PvwT");

    // Unbound.
    ObjetPowerPoint() = default;
    // The application of the program at `cible` (an address that outlives
    // the reference).
    explicit ObjetPowerPoint(const AEDesc* cible);

    bool EstLie() const;
    const AEDesc& Specificateur() const { return monSpec; }

    // ---- References (nothing sent)
    // Of the application.
    ObjetPowerPoint FenetreActive() const { return Propriete("AAWn"); }
    ObjetPowerPoint PresentationActive() const { return Propriete("AAPr"); }
    ObjetPowerPoint FenetreDocument(long n) const { return Element(kFenetresDocument, n); }
    // Of a document window.
    ObjetPowerPoint Selection() const { return Propriete("SelO"); }
    ObjetPowerPoint PanneauActif() const { return Propriete("DwaP"); }
    ObjetPowerPoint Vue() const { return Propriete("pVEW"); }
    ObjetPowerPoint Panneau(long n) const { return Element(kPanneaux, n); }
    // Of a selection.
    ObjetPowerPoint PlageDiapos() const { return Propriete("SldR"); }
    ObjetPowerPoint PlageFormes() const { return Propriete("ShpR"); }
    // Of a selection or a text frame: its text range.
    ObjetPowerPoint PlageTexte() const { return Propriete("TObj"); }
    // Of a presentation or a slide range.
    ObjetPowerPoint Diapo(long n) const { return Element(kDiapos, n); }
    // Of a presentation.
    ObjetPowerPoint MasqueTitre() const { return Propriete("ppTM"); }
    ObjetPowerPoint MasqueDiapos() const { return Propriete("SlMr"); }
    ObjetPowerPoint MasqueNotes() const { return Propriete("ppNM"); }
    ObjetPowerPoint MasqueDocument() const { return Propriete("pHOM"); }
    // Of a slide.
    ObjetPowerPoint PageNotes() const { return Propriete("sNsP"); }
    // Of a slide, a notes page, a master or a shape range.
    ObjetPowerPoint Forme(long n) const { return Element(kFormes, n); }
    // Of a shape.
    ObjetPowerPoint CadreTexte() const { return Propriete("TxTF"); }
    ObjetPowerPoint Tableau() const { return Propriete("PTbO"); }
    // Of a text range: characters a to b, 1-based, inclusive.
    ObjetPowerPoint Caracteres(long a, long b) const;
    // Of a table and of a row.
    ObjetPowerPoint Rangee(long r) const { return Element(kRangees, r); }
    ObjetPowerPoint CelluleDeRangee(long c) const { return Element(plat::CodeQuatreCar("ccel"), c); }
    ObjetPowerPoint Cellule(long r, long c) const { return Rangee(r).CelluleDeRangee(c); }
    // Of a cell: its shape.
    ObjetPowerPoint FormeCellule() const { return Propriete("pShp"); }

    // ---- Questions (waiting for the reply)
    // The number of the elements of that class (0 on any failure).
    long Compte(plat::OSType classe) const;
    // A text property in Mac Roman; empty for the missing value or on
    // failure.
    std::string LisTexte(plat::OSType propriete) const;
    // A number (0 on failure) and a boolean (false on failure).
    long LisEntier(plat::OSType propriete) const;
    bool LisBooleen(plat::OSType propriete) const;
    // A view type 1 to 11 (of a window or of a pane); 1 for any other code
    // and on failure.
    int LisTypeVue(plat::OSType propriete) const;
    // The selection's type 0 to 3; 0 for any other code and on failure.
    int LisTypeSelection() const;

    // ---- Changes and commands (not waiting; errors dropped)
    // A window's view type (1 to 11; any other is written as 1).
    void MetsTypeVue(int type) const;
    // A text range's content, the Mac Roman bytes up to their NUL.
    void MetsTexte(const char* texte) const;
    void Selectionne() const;
    // Every shape of this container.
    void SelectionneFormes() const;
    // Characters a to b - 1 of this text range (a = b: an empty selection
    // at a).
    void SelectionneCaracteres(long a, long b) const;
    // Of a selection: nothing selected any more.
    void Deselectionne() const;
    // Of a view: the slide n shown.
    void VaADiapo(long n) const;

private:
    ObjetPowerPoint(const AEDesc* cible, const AEDesc& spec) : maCible(cible), monSpec(spec) {}
    ObjetPowerPoint Propriete(const char* code) const;
    ObjetPowerPoint Element(plat::OSType classe, long index) const;
    void EnvoieSans(plat::OSType classe, plat::OSType id, const AEDesc& direct, plat::OSType cle = 0,
                    const AEDesc* valeur = nullptr) const;

    const AEDesc* maCible = nullptr;
    StAEDescriptor monSpec;
    // The application's own reference: its "null" specifier is bound.
    bool estApplication = false;
};

// The program's process and its address, the target of its references.
class AdressePowerPoint {
public:
    explicit AdressePowerPoint(const plat::ProcessSerialNumber& psn);
    ObjetPowerPoint Application() const { return ObjetPowerPoint(&monAdresse.mDesc); }
    const plat::ProcessSerialNumber& Processus() const { return monPSN; }

private:
    plat::ProcessSerialNumber monPSN;
    StAEDescriptor monAdresse;
};

// The name of the program's active window, in Mac Roman; empty for the
// missing value or on any failure. The request server names the agent's
// document with it.
void DonneNomFenetreActive(const plat::ProcessSerialNumber& psn, std::string& nom);
