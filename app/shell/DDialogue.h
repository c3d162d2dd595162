#pragma once
// Alert vocabulary of the application shell and its table of stored alert
// messages.

#include <cstdint>
#include <vector>

#include "base/text/UniChaine.h"

class DDialogue {
 public:
  // Level of an alert: 2 critical, 4 information, any other value a warning.
  enum typNiveauDlg : uint8_t {
    kNiveauCritique = 2,
    kNiveauAvertissement = 3,
    kNiveauInformation = 4,
  };

  // Kind of an alert: it fixes the buttons (see BoutonRetour).
  enum typSorteDlg : uint8_t {
    kSorteAnnulerEssayerContinuer = 0,
    kSorteAnnulerReessayerIgnorer = 1,
    kSorteOK = 2,
    kSorteOKAnnuler = 3,
    kSorteOuiNon = 4,
    kSorteOuiNonAnnuler = 5,
    kSorteReessayerAnnuler = 6,
    kSorteContinuerAnnuler = 7,
    kSorteBoutonsAppelant = 8,
  };

  // Button of an alert, the answer of the alert functions.
  enum typBoutonDlg : uint8_t {
    kBoutonAbandonner = 0,
    kBoutonAnnuler = 1,
    kBoutonContinuer = 2,
    kBoutonEssayer = 3,
    kBoutonIgnorer = 4,
    kBoutonNon = 5,
    kBoutonNonATout = 6,
    kBoutonOK = 7,
    kBoutonOui = 8,
    kBoutonOuiATout = 9,
    kBoutonQuitter = 10,
    kBoutonReessayer = 11,
    kBoutonAucun = 12,
    kBoutonAppelant1 = 13,
    kBoutonAppelant2 = 14,
    kBoutonAppelant3 = 15,
  };

  // The default (Return) button of a kind; kBoutonAucun for a kind without
  // buttons of its own.
  static typBoutonDlg BoutonRetour(typSorteDlg sorte);

  // The table of stored alert messages, indexed by message number; null
  // until InstalleTableAlertes (the application does it when it starts).
  static const std::vector<UniChaine>* gPtrChAlerte_tblCh;

  // Installs the built-in table of stored messages (built once per process).
  static void InstalleTableAlertes();

  // The stored message of a number: entry 0 for a negative number, the
  // empty text for a number beyond the table or when no table is set.
  static UniChaine MessageStocke(int numero);
};
