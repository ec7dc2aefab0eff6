# Embeds a program's resources: the form descriptions of FORMS_DIR under :/forms/ and
# the application icon, compiled in as the image MAINICON.
function(tarnwick_add_resources target forms_dir)
    file(GLOB forms ${forms_dir}/*.dfm)
    qt_add_resources(${target} "${target}_forms" PREFIX "/forms" BASE ${forms_dir} FILES ${forms})
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/res/MainIcon.cpp)
endfunction()
