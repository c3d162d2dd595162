/*
 * Reaches the definition by a checked downcast of the word's reading lexeme; a null at any step
 * gives "".
 */
#include "app/dico/DefinitionMotPerso.h"

#include "engine/lexicon/LexieU.h"
#include "engine/words/Mot.h"

std::string DonneDefinitionMotPerso(Mot* mot)
{
    auto* lexie = mot != nullptr ? dynamic_cast<LexieU*>(mot->DonneLexieLecture()) : nullptr;
    const char* definition = lexie != nullptr ? lexie->DonneDefinitionUsager() : nullptr;
    return definition != nullptr ? definition : "";
}
