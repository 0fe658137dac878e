# The wide, \\?\ form of a path that the Windows calls take, and the user's
# folders (%APPDATA%, %LOCALAPPDATA%), which come from shell32 and ole32.
target_sources(files PRIVATE WindowsPath_windows.cpp KnownFolder_windows.cpp)
target_link_libraries(files PRIVATE shell32 ole32)
