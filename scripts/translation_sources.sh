# What lupdate reads: the program's folders (not the tests, benches or fuzz targets), with the root on the
# include path so that it knows the program's classes.
LUPDATE="${LUPDATE:-$(command -v lupdate6 || command -v /usr/lib/qt6/bin/lupdate || echo lupdate)}"
LUPDATE_ARGS=(-I . -locations none -extensions cpp,h analysis app casevars exchange mainwin output platform samples store)
