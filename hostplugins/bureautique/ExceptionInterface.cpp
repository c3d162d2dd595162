/*
 * Takes its texts by value and moves them, so temporaries are not copied.
 */
#include "hostplugins/bureautique/ExceptionInterface.h"

#include <utility>

ExceptionInterface::ExceptionInterface(std::string nomInterface, std::string message, std::int32_t entier)
    : monMessage(std::move(message)), monEntier(entier), monNomInterface(std::move(nomInterface))
{}
