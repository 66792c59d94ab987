#pragma once

#include <array>

namespace zv {

// The 49 classic authors of the author text fill, in the order the authors dialog lists them
// (alphabetical, by insertion). Each entry equals its AUNAME in authornames character for
// character, the trailing space of "Kafka,Franz " and the space after the comma of
// "Poe, Edgar Allan" included.
constexpr std::array<const char*, 49> CLASSIC_AUTHORS = {
    "Aesop",
    "Austen,Jane",
    "Baudelaire,Charles",
    "Bhagavad Gita",
    "Bible,The",
    "Bierce,Ambrose",
    "Blake,William",
    "Bronte,Emily",
    "Byron,Lord",
    "Carroll,Lewis",
    "Chaucer,Geoffrey",
    "Conrad,Joseph",
    "cooking recipes",
    "Dante",
    "Darwin,Charles",
    "Dickens,Charles",
    "Dickinson,Emily",
    "Dostoevsky,Fyodor",
    "Doyle,Arthur Conan",
    "Egyptian Book of the Dead",
    "Eliot,George",
    "Emerson,Ralph Waldo",
    "Hawthorne,Nathaniel",
    "Homer",
    "Joyce,James",
    "Kafka,Franz ",
    "Keats,John",
    "Kipling,Rudyard",
    "Melville,Herman",
    "Milton,John",
    "Nietzsche,Friedrich",
    "Plato",
    "Poe, Edgar Allan",
    "Shakespeare,William",
    "Shelley,Mary",
    "Shelley,Percy Bysshe",
    "Stein,Gertrude",
    "Stevenson,Robert Louis",
    "Swift,Jonathan",
    "Thoreau,Henry David",
    "Tolstoy,Leo",
    "Twain,Mark",
    "Verne,Jules",
    "Voltaire",
    "Whitman,Walt",
    "Wilde,Oscar",
    "Woolf,Virginia",
    "Wordsworth,William",
    "Yeats,William Butler",
};

} // namespace zv
