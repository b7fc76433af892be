/*
 * Joins the English hint, a carriage return, the Bulgarian explanation and the two contact details
 * into one string, built anew on each call.
 */
#include "StartupMessage.h"

std::string StartupMessage() {
    return std::string("               After click on digit next to free square this digit move ") +
           "\r" +
           "При клик върху число което се намира в хоризонтален или вертикален ред до празната "
           "кутия то се премества. Размести числата и после ги нареди. Ако нещо се затрудняваш "
           "драсни на " +
           GAME15_CONTACT_EMAIL + " или позвъни на " + GAME15_CONTACT_PHONE;
}
