# The settings folder, %APPDATA%, comes from shell32 and ole32.
target_link_libraries(settings PRIVATE shell32 ole32)
