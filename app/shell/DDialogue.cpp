#include "app/shell/DDialogue.h"

#include "app/shell/Alertes.h"

#include <algorithm>
#include <mutex>

const std::vector<UniChaine>* DDialogue::gPtrChAlerte_tblCh = nullptr;

namespace {

struct MessageStockeInitial {
    int numero;
    const char* texte;  // UTF-8
};

// The stored messages that the base library and the settings show; the other
// entries of the table are empty.
constexpr MessageStockeInitial kMessagesStockes[] = {
    {4, "Espace insuffisant. Opération annulée."},
    {24, "Impossible d’écrire les préférences."},
    {28, "Erreur d’initialisation. Impossible de poursuivre l’exécution de la commande."},
    {34, "Erreur à la création du fichier."},
    {35, "Erreur à l’ouverture du fichier."},
    {37, "Erreur à l’écriture du fichier."},
    {38, "Erreur à la lecture du fichier."},
    {39, "Erreur dans la gestion des structures."},
    {62, "Erreur à l’écriture du fichier «Profil»."},
    {75, "Désirez-vous reprendre l’analyse du début ou à compter de la phrase courante?"},
    {76, "En modifiant les réglages, certaines analyses pourraient changer."},
    {84, "Erreur au remplacement du fichier (il est peut-être en utilisation ou en lecture seule)."},
};

std::once_flag gTableConstruite;
std::vector<UniChaine>* gTableAlertes = nullptr;

// The table is built once and kept for the life of the process.
std::vector<UniChaine>* ConstruisTable()
{
    std::call_once(gTableConstruite, [] {
        int taille = 0;
        for (const auto& m : kMessagesStockes) taille = std::max(taille, m.numero + 1);
        auto* table = new std::vector<UniChaine>(static_cast<size_t>(taille));
        for (const auto& m : kMessagesStockes) {
            (*table)[static_cast<size_t>(m.numero)].Mets(m.texte, UniChaine::kCodageUTF8);
        }
        gTableAlertes = table;
    });
    return gTableAlertes;
}

}  // namespace

void DDialogue::InstalleTableAlertes()
{
    gPtrChAlerte_tblCh = ConstruisTable();
    InstalleAlertesApplication();
}

UniChaine DDialogue::MessageStocke(int numero)
{
    const std::vector<UniChaine>* table = gPtrChAlerte_tblCh;
    if (table == nullptr) return UniChaine();
    if (numero < 0) numero = 0;
    if (static_cast<size_t>(numero) >= table->size()) return UniChaine();
    return (*table)[static_cast<size_t>(numero)];
}
