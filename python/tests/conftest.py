import tarnvell


def pytest_report_header(config):
    return f"tarnvell {tarnvell.__version__} from {tarnvell.__file__}"
