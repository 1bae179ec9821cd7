// A source of the runtime that names a Qt header: the core's include folders must not find it.
#include <QImage>

int main() { return 0; }
