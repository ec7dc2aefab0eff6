# Embeds a program's resources: the form descriptions of FORMS_DIR under :/forms/ and
# the application icon as :/MAINICON.
function(tarnwick_add_resources target forms_dir)
    file(GLOB forms ${forms_dir}/*.dfm)
    qt_add_resources(${target} "${target}_forms" PREFIX "/forms" BASE ${forms_dir} FILES ${forms})
    set(icon ${PROJECT_SOURCE_DIR}/res/MAINICON.xpm)
    set_source_files_properties(${icon} PROPERTIES QT_RESOURCE_ALIAS MAINICON)
    qt_add_resources(${target} "${target}_icon" PREFIX "/" FILES ${icon})
endfunction()
